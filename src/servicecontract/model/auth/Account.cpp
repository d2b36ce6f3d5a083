#include "servicecontract/model/auth/Account.h"

#include <algorithm>
#include <string_view>

#include "norix/commons/Exceptions.h"
#include "norix/commons/Utf8.h"

namespace orvane::servicecontract::model::auth {

using norix::commons::Malformed;
using norix::commons::toUtf16;

namespace {}  // namespace

int Account::compareTo(const Account* other) const {
  if (!other) throw norix::commons::NullPointerException("Cannot compare an account with null");
  return compareTo(*other);
}

int Account::compareTo(const Account& other) const {
  const Text& mine = getDisplayName();
  const Text& theirs = other.getDisplayName();
  if (!mine || !theirs) throw norix::commons::NullPointerException("Cannot compare accounts without a display name");
  // UTF-8 byte order is code point order, which differs from UTF-16 order above U+FFFF; the contract's order is
  // the UTF-16 one.
  std::u16string a = toUtf16(*mine, Malformed::AsReplacement), b = toUtf16(*theirs, Malformed::AsReplacement);
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return static_cast<int>(a[k]) - static_cast<int>(b[k]);
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace orvane::servicecontract::model::auth
