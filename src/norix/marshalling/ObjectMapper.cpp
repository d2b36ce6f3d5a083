#include "norix/marshalling/ObjectMapper.h"

namespace orvane::norix::marshalling {

Json ObjectMapper::parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // The parser's own text can quote the input, which may hold secrets; report only where it broke.
    std::string where;
    if (auto* pe = dynamic_cast<const nlohmann::json::parse_error*>(&e)) where = " at byte " + std::to_string(pe->byte);
    throw commons::JsonReadException("Malformed JSON" + where);
  }
}

}  // namespace orvane::norix::marshalling
