/*
 * Works on a parameter list that may itself be absent: appending creates it, while reading treats
 * it as empty and skips null entries; for a=1 followed by a=2, getParameter gives 1 but
 * getParameterMap gives a with [2].
 */
#include "norix/restcontract/model/auth/AuthenticationParameters.h"

namespace orvane::norix::restcontract::model::auth {

void addParameter(ParameterList& parameters, Text key, Text value) {
  if (!parameters) parameters.emplace();
  parameters->push_back(std::make_shared<AuthenticationParameter>(std::move(key), std::move(value)));
}

Text getParameter(const ParameterList& parameters, const Text& key) {
  // An absent key must leave here: two absent texts compare equal, so the loop would return the
  // value of the first parameter without a key.
  if (!parameters || !key) return std::nullopt;
  // A match whose value is absent returns the same as no match; only the map tells the two apart.
  for (const auto& parameter : *parameters)
    if (parameter && parameter->getKey() == key) return parameter->getValue();
  return std::nullopt;
}

// Entries without a parameter or without a key are passed over: they name nothing.
ParameterMap getParameterMap(const ParameterList& parameters) {
  ParameterMap map;
  if (!parameters) return map;
  for (const auto& parameter : *parameters)
    if (parameter && parameter->getKey()) map.put(*parameter->getKey(), {parameter->getValue()});
  return map;
}

}  // namespace orvane::norix::restcontract::model::auth
