#include "servicecontract/model/auth/PermissionScope.h"

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::auth {

// Only ASCII letters change case: scope names are ASCII, and a locale must not turn "i" into anything else.
using norix::commons::equalsIgnoreCase;
using norix::commons::toLowerAscii;
using norix::commons::toUpperAscii;

std::string getScope(PermissionScope scope) { return toLowerAscii(norix::marshalling::enumName(scope)); }

PermissionScope fromScope(const std::optional<std::string>& text) {
  if (!text) throw norix::commons::NullPointerException("scope text is null");
  return norix::marshalling::enumValueOf<PermissionScope>(toUpperAscii(*text));
}

std::optional<PermissionScope> fromScopeIfPresent(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  for (PermissionScope scope : norix::marshalling::enumValues<PermissionScope>())
    if (equalsIgnoreCase(norix::marshalling::enumName(scope), *text)) return scope;
  return std::nullopt;
}

}  // namespace orvane::servicecontract::model::auth
