#pragma once
// Small helpers shared by the account record tests.
#include <string>

#include <gtest/gtest.h>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::servicecontract::model::auth::testing {

// The constant names of an enumeration in declaration order, joined by commas.
template <class E>
std::string constantNames() {
  std::string out;
  for (E e : norix::marshalling::enumValues<E>()) {
    if (!out.empty()) out += ",";
    out += norix::marshalling::enumName(e);
  }
  return out;
}

}  // namespace orvane::servicecontract::model::auth::testing
