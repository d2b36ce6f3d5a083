/*
 * Wraps one text value in a record; the value starts absent and nothing here parses it or checks
 * its form.
 */
#pragma once
// A token in its serialized text form.
#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::oauth2 {

using marshalling::Text;

#define ORVANE_FIELDS_SerializedOAuth2Token(F) F(get, Value, value, ORVANE_ABSENT, Text)

class SerializedOAuth2Token : public marshalling::Record {
  ORVANE_RECORD(SerializedOAuth2Token, marshalling::Record, "oauth2.SerializedOAuth2Token",
                ORVANE_FIELDS_SerializedOAuth2Token)
};

}  // namespace orvane::norix::restcontract::model::oauth2
