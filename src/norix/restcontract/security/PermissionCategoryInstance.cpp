/*
 * Converts a category instance between its text and its two parts. Parsing cuts the text at the
 * first bracket and hands the inside to toLong; writing reverses this, with the same four words
 * for the reserved numbers.
 */
#include "norix/restcontract/security/PermissionCategoryInstance.h"

#include <charconv>

#include "norix/commons/Exceptions.h"

namespace orvane::norix::restcontract::security {

PermissionCategoryInstance::PermissionCategoryInstance(std::string_view text) : instance_(0) {
  std::size_t open = text.find('(');
  if (open == std::string_view::npos)
    throw commons::IllegalArgumentException("Category instance without '(': '" + std::string(text) + "'");
  // "group(" stops here, while "group()" passes and fails later in toLong, because its instance
  // text is empty.
  if (open + 1 >= text.size())
    throw commons::IllegalArgumentException("Category instance without instance: '" + std::string(text) + "'");
  category_ = std::string(text.substr(0, open));
  // For "group(12)" `open` is 5 and the size 9, so 9 - 1 - 6 = 2 characters are taken from index
  // 6: "12".
  instance_ = toLong(text.substr(open + 1, text.size() - 1 - (open + 1)));
}

std::int64_t PermissionCategoryInstance::toLong(std::string_view text) {
  if (text == "NULL") return NULL_INSTANCE;
  if (text == "ALL") return ALL;
  if (text == "KEY") return KEY;
  if (text == "NEW") return NEW;
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    // The sign is taken off so that the rest can be checked as digits only; from_chars would not
    // accept a leading "+".
    digits.remove_prefix(1);
  }
  bool ok = !digits.empty();
  for (char c : digits) ok = ok && c >= '0' && c <= '9';
  std::int64_t value = 0;
  if (ok) {
    // Read with the sign so that the most negative number is in range.
    std::string signedDigits = (negative ? "-" : "") + std::string(digits);
    auto [ptr, ec] = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
    // A number beyond 64 bits, such as 9223372036854775808, has only digits but fails here through
    // `ec`.
    ok = ec == std::errc() && ptr == signedDigits.data() + signedDigits.size();
  }
  if (!ok) throw commons::NumberFormatException("For input string: \"" + std::string(text) + "\"");
  return value;
}

void PermissionCategoryInstance::appendTo(std::string& out) const {
  out += category_;
  out += '(';
  // A reserved number is written as its word even when it was parsed from digits: "group(-4)"
  // comes back as "group(NULL)".
  switch (instance_) {
    case NULL_INSTANCE:
      out += "NULL";
      break;
    case ALL:
      out += "ALL";
      break;
    case KEY:
      out += "KEY";
      break;
    case NEW:
      out += "NEW";
      break;
    default:
      out += std::to_string(instance_);
  }
  out += ')';
}

std::string PermissionCategoryInstance::toString() const {
  std::string out;
  appendTo(out);
  return out;
}

}  // namespace orvane::norix::restcontract::security
