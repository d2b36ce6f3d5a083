#pragma once
// The operations that a remote sign-in and its answer share on their list of parameters.
#include <string>
#include <vector>

#include "norix/restcontract/model/auth/AuthenticationParameter.h"

namespace orvane::norix::restcontract::model::auth {

using ParameterList = marshalling::List<marshalling::Ref<AuthenticationParameter>>;
using ParameterMap = marshalling::OrderedMap<std::string, std::vector<Text>>;

// Appends a new parameter; an earlier one of the same name stays.
void addParameter(ParameterList& parameters, Text key, Text value);
// The value of the first parameter whose key equals `key` exactly; absent when there is none or `key` is absent.
Text getParameter(const ParameterList& parameters, const Text& key);
// Each key to a one-element list of its value; a later parameter of the same key replaces an earlier one.
ParameterMap getParameterMap(const ParameterList& parameters);

}  // namespace orvane::norix::restcontract::model::auth
