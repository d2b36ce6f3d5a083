/*
 * Pairs the parameters that came back with a pointer to the sign-in they answer, and reads them
 * through the same shared list functions as that sign-in.
 */
#pragma once
// What comes back for a remote sign-in: the authentication it answers and the parameters returned.
#include "norix/restcontract/model/auth/RemoteAuthentication.h"

namespace orvane::norix::restcontract::model::auth {

// Both records have a list called parameters, but the two are separate: the methods below search
// the returned ones, while those of the sign-in are reached through getAuthentication(), which
// starts absent.
#define ORVANE_FIELDS_RemoteAuthenticationResponse(F)                                           \
  F(get, Authentication, authentication, ORVANE_ABSENT, marshalling::Ref<RemoteAuthentication>) \
  F(get, Parameters, parameters, ORVANE_EMPTY, ParameterList)

class RemoteAuthenticationResponse : public marshalling::Record {
  ORVANE_RECORD(RemoteAuthenticationResponse, marshalling::Record, "auth.RemoteAuthenticationResponse",
                ORVANE_FIELDS_RemoteAuthenticationResponse)

 public:
  void addParameter(Text key, Text value) { auth::addParameter(m_parameters, std::move(key), std::move(value)); }
  Text getParameter(const Text& key) const { return auth::getParameter(m_parameters, key); }
  ParameterMap getParameterMap() const { return auth::getParameterMap(m_parameters); }
};

}  // namespace orvane::norix::restcontract::model::auth
