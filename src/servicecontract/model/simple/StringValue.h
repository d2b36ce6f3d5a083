/*
 * Wraps a single optional text as a record, made either without a value or directly from one.
 */
#pragma once
// One text value.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::simple {

using norix::marshalling::Text;

#define ORVANE_FIELDS_StringValue(F) F(get, Value, value, ORVANE_ABSENT, Text)

class StringValue : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(StringValue, norix::restcontract::NonLinkable, "simple.StringValue", ORVANE_FIELDS_StringValue)

 public:
  StringValue() = default;
  // The text is moved in as it is, so an absent argument leaves the value absent.
  explicit StringValue(Text value) { m_value = std::move(value); }
};

}  // namespace orvane::servicecontract::model::simple
