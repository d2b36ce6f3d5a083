#pragma once
// Small helpers shared by the account record tests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/Linkable.h"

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

// A JSON text of a record that is read by its "$type" through a place of the base type and written back.
struct RoundTripCase {
  const char* name;
  const char* json;
  const char* simpleName;  // the record type the registry must pick
};

inline void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Reads the case's JSON through a place of type Base, checks the picked type and that writing gives the same text.
template <class Base>
void expectRoundTrip(const RoundTripCase& c) {
  auto record = norix::marshalling::ObjectMapper::readValue<norix::marshalling::Ref<Base>>(c.json);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->typeInfo().simpleName, c.simpleName);
  EXPECT_EQ(norix::marshalling::ObjectMapper::writeValueAsString(*record), c.json);
}

}  // namespace orvane::servicecontract::model::auth::testing
