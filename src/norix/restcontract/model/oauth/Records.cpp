// The descriptors, codecs and registration of the contract library's oauth records, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/model/oauth/RequestToken.h"

namespace orvane::norix::restcontract::model::oauth {

ORVANE_DEFINE_RECORD(RequestToken, ORVANE_FIELDS_RequestToken)

}  // namespace orvane::norix::restcontract::model::oauth
