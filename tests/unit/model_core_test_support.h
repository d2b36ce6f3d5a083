#pragma once
// Small helpers shared by the tests of the core resource records.
#include <functional>
#include <memory>
#include <string>
#include <ostream>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/Link.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::modeltest {

using norix::marshalling::ObjectMapper;
using norix::marshalling::Record;
using norix::marshalling::Ref;
using norix::marshalling::Uri;
using norix::restcontract::Link;
using norix::restcontract::Linkable;
using norix::restcontract::NonLinkable;

inline Link selfLink(std::int64_t id, const std::string& path) {
  return Link::self(id, Uri::parse("https://orvane.example/orvane/rest/v1/" + path));
}

inline std::string write(const Record& record) { return ObjectMapper::writeValueAsString(record); }

// A populated record: written, read back through the registry by its "$type" into a place of the most general
// kind, it must come back as the same type and write the very same JSON.
struct RoundTripCase {
  const char* name;
  std::function<Ref<Record>()> make;
};
inline void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

inline void expectRoundTrip(const Record& original) {
  std::string json = write(original);
  Ref<Record> back;
  if (dynamic_cast<const Linkable*>(&original))
    back = ObjectMapper::readValue<Ref<Linkable>>(json);
  else
    back = ObjectMapper::readValue<Ref<NonLinkable>>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(&back->typeInfo(), &original.typeInfo()) << back->typeInfo().simpleName;
  EXPECT_EQ(write(*back), json);
}

// A record read from JSON text as the place type T, cast to the expected record type R.
template <class R, class T = Linkable>
Ref<R> readAs(const std::string& json) {
  auto value = ObjectMapper::readValue<Ref<T>>(json);
  auto record = std::dynamic_pointer_cast<R>(value);
  EXPECT_TRUE(record) << "not read as the expected type: " << json;
  return record;
}

}  // namespace orvane::modeltest
