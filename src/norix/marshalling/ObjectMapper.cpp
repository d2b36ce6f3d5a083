#include "norix/marshalling/ObjectMapper.h"

#include <nlohmann/json.hpp>

namespace orvane::norix::marshalling {

// Through the contract's own reader, so that plain JSON answers (token answers, error reports) are read by the
// same rules as records: malformed text, nesting beyond its limit or a member given twice fail alike, the failure
// saying where and never quoting the text.
Json ObjectMapper::parse(std::string_view text, std::size_t budget) {
  ReadBudget charged(budget);
  return parse(text, charged);
}

Json ObjectMapper::parse(std::string_view text, ReadBudget& budget) {
  ReadBudget::Scope scope(budget);
  JsonDocument document(text, &budget);
  return document.root().toJson();
}

std::string ObjectMapper::dump(const Json& json) {
  try {
    return json.dump();
  } catch (const nlohmann::json::exception&) {
    throw commons::JsonReadException("JSON value holds text that is not UTF-8");
  }
}

}  // namespace orvane::norix::marshalling
