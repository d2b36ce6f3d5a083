/*
 * Declares a small value record that holds a text and a flag telling whether the text is a key.
 * Report details carry lists of these, but neither their equality nor their hash looks at them.
 */
#pragma once
// A further description of a detail of a modification request report: a text, or a key for one.
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// The third argument names the member, which is why the constructor below sets m_isKey although
// the accessor is named after Key.
#define ORVANE_FIELDS_ModificationRequestReportChangeDescription(F) \
  F(is, Key, isKey, false, bool)                                    \
  F(get, Value, value, ORVANE_ABSENT, Text)

class ModificationRequestReportChangeDescription : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ModificationRequestReportChangeDescription, norix::restcontract::NonLinkable,
                "request.ModificationRequestReportChangeDescription",
                ORVANE_FIELDS_ModificationRequestReportChangeDescription)

 public:
  // Declared because the constructor with arguments would otherwise suppress it.
  ModificationRequestReportChangeDescription() = default;
  ModificationRequestReportChangeDescription(bool key, Text value) : m_isKey(key), m_value(std::move(value)) {}
  static Ref<ModificationRequestReportChangeDescription> of(bool key, Text value) {
    return std::make_shared<ModificationRequestReportChangeDescription>(key, std::move(value));
  }
};

}  // namespace orvane::servicecontract::model::request
