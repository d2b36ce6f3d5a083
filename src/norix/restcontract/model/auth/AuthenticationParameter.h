/*
 * Declares a record of two optional texts, spelled out once in a field list, for use in the
 * parameter lists of a remote sign-in and its answer.
 */
#pragma once
// One name/value parameter of a remote sign-in or its answer.
#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Text;

// The row for key yields getKey() and the member m_key, which the constructor below and the list
// functions rely on; both texts start absent.
#define ORVANE_FIELDS_AuthenticationParameter(F) \
  F(get, Key, key, ORVANE_ABSENT, Text)          \
  F(get, Value, value, ORVANE_ABSENT, Text)

class AuthenticationParameter : public marshalling::Record {
  ORVANE_RECORD(AuthenticationParameter, marshalling::Record, "auth.AuthenticationParameter",
                ORVANE_FIELDS_AuthenticationParameter)

 public:
  AuthenticationParameter() = default;
  AuthenticationParameter(Text key, Text value) {
    m_key = std::move(key);
    m_value = std::move(value);
  }
};

}  // namespace orvane::norix::restcontract::model::auth
