// The descriptors, codecs and registration of the records of the vault area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/vault/DeletedVaultHolder.h"
#include "servicecontract/model/vault/DeletedVaultRecovery.h"
#include "servicecontract/model/vault/MoveVaultRecord.h"
#include "servicecontract/model/vault/PasswordMetadata.h"
#include "servicecontract/model/vault/Vault.h"
#include "servicecontract/model/vault/VaultActivationStatus.h"
#include "servicecontract/model/vault/VaultRecord.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"
#include "servicecontract/model/vault/VaultRecordShare.h"
#include "servicecontract/model/vault/VaultRecordShareSummary.h"
#include "servicecontract/model/vault/VaultRecovery.h"
#include "servicecontract/model/vault/VaultUnlock.h"
#include "servicecontract/model/vault/VaultUnlockAuthenticator.h"
#include "servicecontract/model/vault/VaultUnlockResponse.h"

namespace orvane::servicecontract::model::vault {

// Each line names a record and its field list, and the macro takes the list by name, so a field
// added to a list in a header reaches the definition here without an edit to this file. A new
// record needs both its include above and a line here. The lines belong in a source file: in a
// header, they would be repeated in each file that includes it. VaultHolder has no line because it
// is an interface without fields, and AccountVaultStatus, MoveVaultRecordAction and
// VaultHolderType have none because they are enums, declared through ORVANE_ENUM in their own
// headers.
ORVANE_DEFINE_RECORD(DeletedVaultHolder, ORVANE_FIELDS_DeletedVaultHolder)
ORVANE_DEFINE_RECORD(DeletedVaultRecovery, ORVANE_FIELDS_DeletedVaultRecovery)
ORVANE_DEFINE_RECORD(MoveVaultRecord, ORVANE_FIELDS_MoveVaultRecord)
ORVANE_DEFINE_RECORD(PasswordMetadata, ORVANE_FIELDS_PasswordMetadata)
ORVANE_DEFINE_RECORD(Vault, ORVANE_FIELDS_Vault)
ORVANE_DEFINE_RECORD(VaultActivationStatus, ORVANE_FIELDS_VaultActivationStatus)
ORVANE_DEFINE_RECORD(VaultRecord, ORVANE_FIELDS_VaultRecord)
ORVANE_DEFINE_RECORD(VaultRecordPrimer, ORVANE_FIELDS_VaultRecordPrimer)
ORVANE_DEFINE_RECORD(VaultRecordSecrets, ORVANE_FIELDS_VaultRecordSecrets)
ORVANE_DEFINE_RECORD(VaultRecordShare, ORVANE_FIELDS_VaultRecordShare)
ORVANE_DEFINE_RECORD(VaultRecordShareSummary, ORVANE_FIELDS_VaultRecordShareSummary)
ORVANE_DEFINE_RECORD(VaultRecovery, ORVANE_FIELDS_VaultRecovery)
ORVANE_DEFINE_RECORD(VaultUnlock, ORVANE_FIELDS_VaultUnlock)
ORVANE_DEFINE_RECORD(VaultUnlockAuthenticator, ORVANE_FIELDS_VaultUnlockAuthenticator)
ORVANE_DEFINE_RECORD(VaultUnlockResponse, ORVANE_FIELDS_VaultUnlockResponse)

}  // namespace orvane::servicecontract::model::vault
