#pragma once
// A list of text values.
#include <string>
#include <vector>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::simple {

using norix::marshalling::List;

#define ORVANE_FIELDS_Strings(F) F(get, Strings, strings, ORVANE_EMPTY, List<std::string>)

class Strings : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Strings, norix::restcontract::NonLinkable, "simple.Strings", ORVANE_FIELDS_Strings)

 public:
  Strings() = default;
  // The values become the list (a copy: lists are values).
  explicit Strings(std::vector<std::string> strings) { m_strings = std::move(strings); }
  void addString(std::string value) {
    if (!m_strings) m_strings.emplace();
    m_strings->push_back(std::move(value));
  }
};

}  // namespace orvane::servicecontract::model::simple
