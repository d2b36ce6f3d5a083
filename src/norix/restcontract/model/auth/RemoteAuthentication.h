/*
 * Describes a sign-in at a remote provider and passes its parameter list to the shared functions
 * of AuthenticationParameters.h, so repeated and absent keys follow the same rules here as in the
 * answer record.
 */
#pragma once
// A sign-in to be made at a remote identity provider.
#include "norix/restcontract/model/auth/AuthenticationParameters.h"

namespace orvane::norix::restcontract::model::auth {

#define ORVANE_FIELDS_RemoteAuthentication(F)                   \
  F(get, AuthenticateUrl, authenticateUrl, ORVANE_ABSENT, Text) \
  F(get, Parameters, parameters, ORVANE_EMPTY, ParameterList)   \
  F(get, Provider, provider, ORVANE_ABSENT, Text)               \
  F(get, Callback, callback, ORVANE_ABSENT, Text)

class RemoteAuthentication : public marshalling::Record {
  ORVANE_RECORD(RemoteAuthentication, marshalling::Record, "auth.RemoteAuthentication",
                ORVANE_FIELDS_RemoteAuthentication)

 public:
  // The auth:: prefix is needed in these three methods: inside the class the bare name finds the
  // member, which hides the free function and takes no list.
  void addParameter(Text key, Text value) { auth::addParameter(m_parameters, std::move(key), std::move(value)); }
  Text getParameter(const Text& key) const { return auth::getParameter(m_parameters, key); }
  ParameterMap getParameterMap() const { return auth::getParameterMap(m_parameters); }
};

}  // namespace orvane::norix::restcontract::model::auth
