#pragma once
// Small helpers shared by the tests of the core resource records.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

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

// A record read from JSON text as the place type T, cast to the expected record type R.
template <class R, class T = Linkable>
Ref<R> readAs(const std::string& json) {
  auto value = ObjectMapper::readValue<Ref<T>>(json);
  auto record = std::dynamic_pointer_cast<R>(value);
  EXPECT_TRUE(record) << "not read as the expected type: " << json;
  return record;
}

}  // namespace orvane::modeltest
