/*
 * Turns media type text into a type, a subtype and an ordered parameter list, and writes it back.
 * Parsing works on views into the caller's text and copies the parts into strings at the end.
 */
#include "servicecontract/http/MediaType.h"

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::servicecontract::http {

namespace {
std::string_view trim(std::string_view s) { return norix::commons::trimWhitespace(s); }
using norix::commons::equalsIgnoreCase;
}  // namespace

MediaType MediaType::valueOf(std::string_view text) {
  auto fail = [&]() -> MediaType {
    throw norix::commons::IllegalArgumentException("Invalid media type: " + std::string(text));
  };
  std::string_view rest = text;
  std::size_t semi = rest.find(';');
  // Without a ";" semi is npos, and substr then takes the whole text.
  std::string_view essence = trim(rest.substr(0, semi));
  std::size_t slash = essence.find('/');
  if (slash == std::string_view::npos) return fail();
  std::string_view type = trim(essence.substr(0, slash)), subtype = trim(essence.substr(slash + 1));
  if (type.empty() || subtype.empty()) return fail();
  std::vector<Parameter> parameters;
  // Each pass cuts off what was read and looks for the next ";". For "a/b;version=v87" semi is 3,
  // rest becomes "version=v87", semi becomes npos and the loop ends after this pass.
  while (semi != std::string_view::npos) {
    rest.remove_prefix(semi + 1);
    semi = rest.find(';');
    std::string_view parameter = trim(rest.substr(0, semi));
    // Skips the empty piece that ";;" or a closing ";" leaves.
    if (parameter.empty()) continue;
    std::size_t eq = parameter.find('=');
    if (eq == std::string_view::npos) return fail();
    // The first "=" splits, so a value may itself contain "=" or be empty.
    std::string_view name = trim(parameter.substr(0, eq)), value = trim(parameter.substr(eq + 1));
    if (name.empty()) return fail();
    parameters.emplace_back(std::string(name), std::string(value));
  }
  return MediaType(std::string(type), std::string(subtype), std::move(parameters));
}

const std::string* MediaType::getParameter(std::string_view name) const {
  // With a repeated name the first one wins; the pointer refers into this object.
  for (const auto& [n, v] : parameters_)
    if (equalsIgnoreCase(n, name)) return &v;
  return nullptr;
}

std::string MediaType::toString() const {
  std::string out = type_ + "/" + subtype_;
  for (const auto& [n, v] : parameters_) out += ";" + n + "=" + v;
  return out;
}

}  // namespace orvane::servicecontract::http
