// The descriptors, codecs and registration of the contract library's base records, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/Link.h"
#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/NorixSecurityKeys.h"
#include "norix/restcontract/SecurityKeys.h"

namespace orvane::norix::restcontract {

ORVANE_DEFINE_RECORD(ErrorReport, ORVANE_FIELDS_ErrorReport)
ORVANE_DEFINE_RECORD(Link, ORVANE_FIELDS_Link)
ORVANE_DEFINE_RECORD(Linkable, ORVANE_FIELDS_Linkable)
ORVANE_DEFINE_RECORD(NonLinkable, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(NorixSecurityKeys, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(NorixSecurityKeys::Authenticator, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(SecurityKeys, ORVANE_NO_FIELDS)

}  // namespace orvane::norix::restcontract
