#include "norix/marshalling/ObjectMapper.h"

#include <nlohmann/json.hpp>

namespace orvane::norix::marshalling {

namespace {
// Reading a record recurses once per nesting level, and so do copies of plain JSON values; a limit far above
// anything the contract nests keeps hostile input from exhausting the stack.
constexpr int kMaxNesting = 256;

void checkNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) throw commons::JsonReadException("JSON nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}
}  // namespace

Json ObjectMapper::parse(std::string_view text) {
  checkNesting(text);
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // The parser's own text can quote the input, which may hold secrets; report only where it broke.
    std::string where;
    if (auto* pe = dynamic_cast<const nlohmann::json::parse_error*>(&e)) where = " at byte " + std::to_string(pe->byte);
    throw commons::JsonReadException("Malformed JSON" + where);
  }
}

std::string ObjectMapper::dump(const Json& json) {
  try {
    return json.dump();
  } catch (const nlohmann::json::exception&) {
    throw commons::JsonReadException("JSON value holds text that is not UTF-8");
  }
}

}  // namespace orvane::norix::marshalling
