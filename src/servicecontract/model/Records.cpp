// The descriptors, codecs and registration of the server contract's top-level records, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/AuditInfo.h"
#include "servicecontract/model/GenerateSecret.h"
#include "servicecontract/model/ItemCount.h"
#include "servicecontract/model/OrvaneSecurityKeys.h"
#include "servicecontract/model/Secret.h"
#include "servicecontract/model/SegmentCount.h"

namespace orvane::servicecontract::model {

// Each line repeats the class and the field list that its header gives to ORVANE_RECORD. A field
// added to such a list, like count in ORVANE_FIELDS_ItemCount, therefore reaches the declaration
// and the definition together, while a new plain record needs its own line here. The security
// markers carry no data and pass ORVANE_NO_FIELDS; they are nested types, so they are named
// through OrvaneSecurityKeys, which has a line as well although it is abstract. The list envelopes
// are templates over their item type and have no line here.
ORVANE_DEFINE_RECORD(AuditInfo, ORVANE_FIELDS_AuditInfo)
ORVANE_DEFINE_RECORD(GenerateSecret, ORVANE_FIELDS_GenerateSecret)
ORVANE_DEFINE_RECORD(ItemCount, ORVANE_FIELDS_ItemCount)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::AccessVault, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::ApplianceManager, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::Auditor, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::AuditorForOU, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::GrantPermissionsAfterCreateGroup, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::GroupAdmin, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::GroupDashboards, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::GroupManager, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::HasManageAccess, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::Helpdesk, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::InitiatePasswordReset, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::OrvaneAdmin, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::ManageAccount, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::OrganizationalUnits, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::Profile, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::ReadTokenPassword, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::SetGroupAuthorization, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::SetGroupClassification, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::SetGroupNesting, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::SetupTwoFactor, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::TechnicalAdministration, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrvaneSecurityKeys::TwoFactorEnabled, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(Secret, ORVANE_FIELDS_Secret)
ORVANE_DEFINE_RECORD(SegmentCount, ORVANE_FIELDS_SegmentCount)

}  // namespace orvane::servicecontract::model
