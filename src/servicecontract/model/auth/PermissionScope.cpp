#include "servicecontract/model/auth/PermissionScope.h"

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::auth {

namespace {
// Only ASCII letters change case: scope names are ASCII, and a locale must not turn "i" into anything else.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

using norix::commons::equalsIgnoreCase;

std::string getScope(PermissionScope scope) {
  std::string text(norix::marshalling::enumName(scope));
  for (char& c : text) c = lowerAscii(c);
  return text;
}

PermissionScope fromScope(const std::optional<std::string>& text) {
  if (!text) throw norix::commons::NullPointerException("scope text is null");
  std::string upper = *text;
  for (char& c : upper) c = upperAscii(c);
  return norix::marshalling::enumValueOf<PermissionScope>(upper);
}

std::optional<PermissionScope> fromScopeIfPresent(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  for (PermissionScope scope : norix::marshalling::enumValues<PermissionScope>())
    if (equalsIgnoreCase(norix::marshalling::enumName(scope), *text)) return scope;
  return std::nullopt;
}

}  // namespace orvane::servicecontract::model::auth
