// The descriptors, codecs and registration of the records of the client area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/client/ClientApplication.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/client/ClientApplicationStatus.h"
#include "servicecontract/model/client/ClientConsent.h"
#include "servicecontract/model/client/DeviceAuthorizationAudit.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/client/OAuth2ClientAuthentication.h"
#include "servicecontract/model/client/OAuth2ClientPermission.h"
#include "servicecontract/model/client/OAuth2ClientPermissionWithClient.h"
#include "servicecontract/model/client/OAuth2ClientVersionUsage.h"
#include "servicecontract/model/client/OAuth2ClientVersionUsages.h"
#include "servicecontract/model/client/OAuth2TokenSignedAudit.h"
#include "servicecontract/model/client/Saml2Client.h"
#include "servicecontract/model/client/SubjectId.h"

namespace orvane::servicecontract::model::client {

// Each line pairs a record class with the same field list that its header passes to the class
// declaration, so a member added to that list needs no change here, while a new record needs both
// its include and a line. A list holds only the members its own class adds: the one of Saml2Client
// has four, and its name and clientId come from the list of ClientApplicationPrimer. The abstract
// ClientApplication has a line too, for the members it adds. The lines follow the alphabet, not
// inheritance, which is why ClientApplication stands before its base ClientApplicationPrimer.
ORVANE_DEFINE_RECORD(ClientApplication, ORVANE_FIELDS_ClientApplication)
ORVANE_DEFINE_RECORD(ClientApplicationPrimer, ORVANE_FIELDS_ClientApplicationPrimer)
ORVANE_DEFINE_RECORD(ClientApplicationStatus, ORVANE_FIELDS_ClientApplicationStatus)
ORVANE_DEFINE_RECORD(ClientConsent, ORVANE_FIELDS_ClientConsent)
ORVANE_DEFINE_RECORD(DeviceAuthorizationAudit, ORVANE_FIELDS_DeviceAuthorizationAudit)
ORVANE_DEFINE_RECORD(LdapClient, ORVANE_FIELDS_LdapClient)
ORVANE_DEFINE_RECORD(OAuth2Client, ORVANE_FIELDS_OAuth2Client)
ORVANE_DEFINE_RECORD(OAuth2ClientAuthentication, ORVANE_FIELDS_OAuth2ClientAuthentication)
ORVANE_DEFINE_RECORD(OAuth2ClientPermission, ORVANE_FIELDS_OAuth2ClientPermission)
ORVANE_DEFINE_RECORD(OAuth2ClientPermissionWithClient, ORVANE_FIELDS_OAuth2ClientPermissionWithClient)
ORVANE_DEFINE_RECORD(OAuth2ClientVersionUsage, ORVANE_FIELDS_OAuth2ClientVersionUsage)
ORVANE_DEFINE_RECORD(OAuth2ClientVersionUsages, ORVANE_FIELDS_OAuth2ClientVersionUsages)
ORVANE_DEFINE_RECORD(OAuth2TokenSignedAudit, ORVANE_FIELDS_OAuth2TokenSignedAudit)
ORVANE_DEFINE_RECORD(Saml2Client, ORVANE_FIELDS_Saml2Client)
ORVANE_DEFINE_RECORD(SubjectId, ORVANE_FIELDS_SubjectId)

}  // namespace orvane::servicecontract::model::client
