/*
 * Decides from an account's attribute map whether a vault unlock key is present; the overload for
 * an optional map checks for absence and then delegates to the plain one.
 */
#include "servicecontract/model/auth/AccountAttribute.h"

#include "norix/commons/Exceptions.h"

namespace orvane::servicecontract::model::auth {

namespace {
// Folds only A to Z, without any locale; other bytes must match exactly.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

// PARTY_SECRET counts by its presence alone, whatever its value.
bool hasVaultUnlockKey(const AccountAttributes& attributes) {
  if (attributes.contains("PARTY_SECRET")) return true;
  if (!attributes.contains("WEB_AUTHN_PRF_KEY")) return false;
  // The pointer is null for a missing key and the text may itself be absent, so both are tested
  // before comparing; "TRUE" passes, "1" does not.
  const auto* linked = attributes.get("WEB_AUTHN_PRF_KEY_LINKED");
  return linked && *linked && equalsIgnoreAsciiCase(**linked, "true");
}

bool hasVaultUnlockKey(const norix::marshalling::Map<std::string, norix::marshalling::Text>& attributes) {
  if (!attributes) throw norix::commons::NullPointerException("attributes is null");
  return hasVaultUnlockKey(*attributes);
}

}  // namespace orvane::servicecontract::model::auth
