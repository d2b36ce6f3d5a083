#include "norix/restcontract/ResponseRange.h"

#include <charconv>
#include <limits>

#include "norix/commons/Exceptions.h"

namespace orvane::norix::restcontract {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A run of ASCII digits at the front of `rest`, removed from it; empty when there is none.
std::string_view takeDigits(std::string_view& rest) {
  std::size_t n = 0;
  while (n < rest.size() && isDigit(rest[n])) ++n;
  std::string_view run = rest.substr(0, n);
  rest.remove_prefix(n);
  return run;
}

std::int64_t toLong(std::string_view digits) {
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || ptr != digits.data() + digits.size())
    throw commons::NumberFormatException("For input string: \"" + std::string(digits) + "\"");
  return value;
}
}  // namespace

// Matched by hand against items (\d+)-(\d+)/(\d+), which is short enough to need no regex engine.
ResponseRange::ResponseRange(std::string_view text) {
  auto invalid = [&] { return commons::IllegalArgumentException(std::string(text)); };
  std::string_view rest = text;
  if (!rest.starts_with("items ")) throw invalid();
  rest.remove_prefix(6);
  std::string_view first = takeDigits(rest);
  if (first.empty() || !rest.starts_with('-')) throw invalid();
  rest.remove_prefix(1);
  std::string_view last = takeDigits(rest);
  if (last.empty() || !rest.starts_with('/')) throw invalid();
  rest.remove_prefix(1);
  std::string_view total = takeDigits(rest);
  if (total.empty() || !rest.empty()) throw invalid();
  first_ = toLong(first);
  last_ = toLong(last);
  total_ = toLong(total);
  bool valid = first_ >= 0 && (first_ <= last_ || (first_ == total_ && last_ == first_ - 1));
  if (!valid) throw invalid();
}

std::optional<std::int64_t> ResponseRange::nextFirst() const {
  if (last_ == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return last_ + 1;
}

}  // namespace orvane::norix::restcontract
