#pragma once
// The server's security markers: empty types that name roles and rights. A permission text names one by the
// outer type's name, "$" and its own ("OrvaneSecurityKeys$GroupAdmin"). The client never creates one.
#include "norix/restcontract/SecurityKeys.h"

namespace orvane::servicecontract::model {

class OrvaneSecurityKeys : public norix::restcontract::SecurityKeys {
  ORVANE_ABSTRACT_RECORD(OrvaneSecurityKeys, norix::restcontract::SecurityKeys, "OrvaneSecurityKeys", ORVANE_NO_FIELDS)

 public:
  class AccessVault;
  class ApplianceManager;
  class Auditor;
  class AuditorForOU;
  class GrantPermissionsAfterCreateGroup;
  class GroupAdmin;
  class GroupDashboards;
  class GroupManager;
  class HasManageAccess;
  class Helpdesk;
  class InitiatePasswordReset;
  class OrvaneAdmin;
  class ManageAccount;
  class OrganizationalUnits;
  class Profile;
  class ReadTokenPassword;
  class SetGroupAuthorization;
  class SetGroupClassification;
  class SetGroupNesting;
  class SetupTwoFactor;
  class TechnicalAdministration;
  class TwoFactorEnabled;

 protected:
  OrvaneSecurityKeys() = default;
};

// Each marker: a type id made of the outer type's name, "$" and its own.
#define ORVANE_SECURITY_KEY_(Name)                                                         \
  class OrvaneSecurityKeys::Name : public OrvaneSecurityKeys {                             \
    ORVANE_RECORD(Name, OrvaneSecurityKeys, "OrvaneSecurityKeys$" #Name, ORVANE_NO_FIELDS) \
  };
ORVANE_SECURITY_KEY_(AccessVault)
ORVANE_SECURITY_KEY_(ApplianceManager)
ORVANE_SECURITY_KEY_(Auditor)
ORVANE_SECURITY_KEY_(AuditorForOU)
ORVANE_SECURITY_KEY_(GrantPermissionsAfterCreateGroup)
ORVANE_SECURITY_KEY_(GroupAdmin)
ORVANE_SECURITY_KEY_(GroupDashboards)
ORVANE_SECURITY_KEY_(GroupManager)
ORVANE_SECURITY_KEY_(HasManageAccess)
ORVANE_SECURITY_KEY_(Helpdesk)
ORVANE_SECURITY_KEY_(InitiatePasswordReset)
ORVANE_SECURITY_KEY_(OrvaneAdmin)
ORVANE_SECURITY_KEY_(ManageAccount)
ORVANE_SECURITY_KEY_(OrganizationalUnits)
ORVANE_SECURITY_KEY_(Profile)
ORVANE_SECURITY_KEY_(ReadTokenPassword)
ORVANE_SECURITY_KEY_(SetGroupAuthorization)
ORVANE_SECURITY_KEY_(SetGroupClassification)
ORVANE_SECURITY_KEY_(SetGroupNesting)
ORVANE_SECURITY_KEY_(SetupTwoFactor)
ORVANE_SECURITY_KEY_(TechnicalAdministration)
ORVANE_SECURITY_KEY_(TwoFactorEnabled)
#undef ORVANE_SECURITY_KEY_

}  // namespace orvane::servicecontract::model
