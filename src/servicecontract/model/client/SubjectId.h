/*
 * Wraps a single text value as a record of its own.
 */
#pragma once
// The subject identifier of a client application's user.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Text;

#define ORVANE_FIELDS_SubjectId(F) F(get, Value, value, ORVANE_ABSENT, Text)

class SubjectId : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(SubjectId, norix::restcontract::NonLinkable, "client.SubjectId", ORVANE_FIELDS_SubjectId)

 public:
  SubjectId() = default;
  // Being explicit, this keeps a plain string from turning into a SubjectId unasked; the default
  // constructor leaves the value absent.
  explicit SubjectId(std::string value) : m_value(std::move(value)) {}
};

}  // namespace orvane::servicecontract::model::client
