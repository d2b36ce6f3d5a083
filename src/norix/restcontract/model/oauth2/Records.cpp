// The descriptors, codecs and registration of the contract library's oauth2 records, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/model/oauth2/NorixOAuth2Client.h"
#include "norix/restcontract/model/oauth2/OAuth2Consent.h"
#include "norix/restcontract/model/oauth2/OAuth2Token.h"
#include "norix/restcontract/model/oauth2/OAuth2TokenStatusObject.h"
#include "norix/restcontract/model/oauth2/SerializedOAuth2Token.h"

namespace orvane::norix::restcontract::model::oauth2 {

// Each line must name the same field list that the class passes to ORVANE_RECORD, so that
// declaration and definition agree. The first argument is the C++ class name, not the type id:
// NorixOAuth2Client keeps the id "oauth2.OAuth2Client" given in its header.
ORVANE_DEFINE_RECORD(NorixOAuth2Client, ORVANE_FIELDS_NorixOAuth2Client)
ORVANE_DEFINE_RECORD(OAuth2Consent, ORVANE_FIELDS_OAuth2Consent)
ORVANE_DEFINE_RECORD(OAuth2Token, ORVANE_FIELDS_OAuth2Token)
ORVANE_DEFINE_RECORD(OAuth2TokenStatusObject, ORVANE_FIELDS_OAuth2TokenStatusObject)
ORVANE_DEFINE_RECORD(SerializedOAuth2Token, ORVANE_FIELDS_SerializedOAuth2Token)

}  // namespace orvane::norix::restcontract::model::oauth2
