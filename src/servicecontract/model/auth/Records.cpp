// The descriptors, codecs and registration of the records of the auth area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/auth/AccountActivation.h"
#include "servicecontract/model/auth/AccountBulkUpdate.h"
#include "servicecontract/model/auth/AccountChangeLocale.h"
#include "servicecontract/model/auth/AccountChangePassword.h"
#include "servicecontract/model/auth/AccountChangePublicKey.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/auth/AccountRecoveryStatus.h"
#include "servicecontract/model/auth/AccountSettings.h"
#include "servicecontract/model/auth/AccountStatus.h"
#include "servicecontract/model/auth/AccountsAuditStats.h"
#include "servicecontract/model/auth/AdditionalAuthentication.h"
#include "servicecontract/model/auth/EffectiveAccountPermissions.h"
#include "servicecontract/model/auth/InternalAccount.h"
#include "servicecontract/model/auth/InternalAccountStatusObject.h"
#include "servicecontract/model/auth/LostOnResetSummary.h"
#include "servicecontract/model/auth/Mobile2FAResponse.h"
#include "servicecontract/model/auth/Mobile2FAVerificationStatus.h"
#include "servicecontract/model/auth/MobileRegistration.h"
#include "servicecontract/model/auth/MoveInternalAccount.h"
#include "servicecontract/model/auth/StoredUserSession.h"
#include "servicecontract/model/auth/TotpOffsetChangeConfirmation.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationSetup.h"
#include "servicecontract/model/auth/UnregisteredAccount.h"
#include "servicecontract/model/auth/WebAuthnKey.h"
#include "servicecontract/model/auth/WebAuthnSetup.h"
#include "servicecontract/model/auth/WebAuthnVaultUnlockSetup.h"

namespace orvane::servicecontract::model::auth {

// Each line pairs a class with the same field list that its header hands to ORVANE_RECORD, so a
// field is added or changed in that header list alone and both uses stay in step. A new record of
// this area needs its header included above and a line here. The lines must stay inside this
// namespace, since they name the classes unqualified. A derived record lists only its own fields:
// InternalAccount has four here, and Account, named as its base in ORVANE_RECORD, has a line of
// its own. Enums such as PasswordMode have no line, as ORVANE_ENUM handles them in their headers.
ORVANE_DEFINE_RECORD(Account, ORVANE_FIELDS_Account)
ORVANE_DEFINE_RECORD(AccountActivation, ORVANE_FIELDS_AccountActivation)
ORVANE_DEFINE_RECORD(AccountBulkUpdate, ORVANE_FIELDS_AccountBulkUpdate)
ORVANE_DEFINE_RECORD(AccountChangeLocale, ORVANE_FIELDS_AccountChangeLocale)
ORVANE_DEFINE_RECORD(AccountChangePassword, ORVANE_FIELDS_AccountChangePassword)
ORVANE_DEFINE_RECORD(AccountChangePublicKey, ORVANE_FIELDS_AccountChangePublicKey)
ORVANE_DEFINE_RECORD(AccountPrimer, ORVANE_FIELDS_AccountPrimer)
ORVANE_DEFINE_RECORD(AccountRecoveryStatus, ORVANE_FIELDS_AccountRecoveryStatus)
ORVANE_DEFINE_RECORD(AccountSettings, ORVANE_FIELDS_AccountSettings)
ORVANE_DEFINE_RECORD(AccountStatus, ORVANE_FIELDS_AccountStatus)
ORVANE_DEFINE_RECORD(AccountsAuditStats, ORVANE_FIELDS_AccountsAuditStats)
ORVANE_DEFINE_RECORD(AdditionalAuthentication, ORVANE_FIELDS_AdditionalAuthentication)
ORVANE_DEFINE_RECORD(EffectiveAccountPermissions, ORVANE_FIELDS_EffectiveAccountPermissions)
ORVANE_DEFINE_RECORD(InternalAccount, ORVANE_FIELDS_InternalAccount)
ORVANE_DEFINE_RECORD(InternalAccountStatusObject, ORVANE_FIELDS_InternalAccountStatusObject)
ORVANE_DEFINE_RECORD(LostOnResetSummary, ORVANE_FIELDS_LostOnResetSummary)
ORVANE_DEFINE_RECORD(Mobile2FAResponse, ORVANE_FIELDS_Mobile2FAResponse)
ORVANE_DEFINE_RECORD(Mobile2FAVerificationStatus, ORVANE_FIELDS_Mobile2FAVerificationStatus)
ORVANE_DEFINE_RECORD(MobileRegistration, ORVANE_FIELDS_MobileRegistration)
ORVANE_DEFINE_RECORD(MoveInternalAccount, ORVANE_FIELDS_MoveInternalAccount)
ORVANE_DEFINE_RECORD(StoredUserSession, ORVANE_FIELDS_StoredUserSession)
ORVANE_DEFINE_RECORD(TotpOffsetChangeConfirmation, ORVANE_FIELDS_TotpOffsetChangeConfirmation)
ORVANE_DEFINE_RECORD(TwoFactorAuthenticationSetup, ORVANE_FIELDS_TwoFactorAuthenticationSetup)
ORVANE_DEFINE_RECORD(UnregisteredAccount, ORVANE_FIELDS_UnregisteredAccount)
ORVANE_DEFINE_RECORD(WebAuthnKey, ORVANE_FIELDS_WebAuthnKey)
ORVANE_DEFINE_RECORD(WebAuthnSetup, ORVANE_FIELDS_WebAuthnSetup)
ORVANE_DEFINE_RECORD(WebAuthnVaultUnlockSetup, ORVANE_FIELDS_WebAuthnVaultUnlockSetup)

}  // namespace orvane::servicecontract::model::auth
