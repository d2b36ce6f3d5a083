// The descriptors, codecs and registration of the records of the organization area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/organization/AccountOrganizationalUnit.h"
#include "servicecontract/model/organization/ClientApplicationOrganizationalUnit.h"
#include "servicecontract/model/organization/OrganizationalUnit.h"
#include "servicecontract/model/organization/OrganizationalUnitAccount.h"
#include "servicecontract/model/organization/OrganizationalUnitClientApplication.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/organization/OrganizationalUnitSettings.h"

namespace orvane::servicecontract::model::organization {

// The second argument has to be the field list that the record's header gives to ORVANE_RECORD,
// and it covers just the fields added by that class. AccountOrganizationalUnit therefore passes
// ORVANE_NO_FIELDS although it inherits uuid and name from OrganizationalUnitPrimer. The lines are
// in alphabetical order, not in order of inheritance: that base is defined further down than the
// classes derived from it.
ORVANE_DEFINE_RECORD(AccountOrganizationalUnit, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(ClientApplicationOrganizationalUnit, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrganizationalUnit, ORVANE_FIELDS_OrganizationalUnit)
ORVANE_DEFINE_RECORD(OrganizationalUnitAccount, ORVANE_FIELDS_OrganizationalUnitAccount)
ORVANE_DEFINE_RECORD(OrganizationalUnitClientApplication, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OrganizationalUnitPrimer, ORVANE_FIELDS_OrganizationalUnitPrimer)
ORVANE_DEFINE_RECORD(OrganizationalUnitSettings, ORVANE_FIELDS_OrganizationalUnitSettings)

}  // namespace orvane::servicecontract::model::organization
