/*
 * Declares a record with a single optional text, which can be built with or without an address.
 */
#pragma once
// The address at which to sign out remotely.
#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Text;

#define ORVANE_FIELDS_RemoteLogout(F) F(get, LogoutUrl, logoutUrl, ORVANE_ABSENT, Text)

class RemoteLogout : public marshalling::Record {
  ORVANE_RECORD(RemoteLogout, marshalling::Record, "auth.RemoteLogout", ORVANE_FIELDS_RemoteLogout)

 public:
  // Written out because declaring the constructor below stops the language from supplying a
  // default one.
  RemoteLogout() = default;
  // Being explicit, it keeps a bare text from turning into a logout record unasked.
  explicit RemoteLogout(Text logoutUrl) { m_logoutUrl = std::move(logoutUrl); }
};

}  // namespace orvane::norix::restcontract::model::auth
