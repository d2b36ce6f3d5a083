#pragma once
// The value of the "Range" request header: the items from `from` to `to`, both inclusive, counted from 0.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::norix::restcontract {

class RequestRange {
 public:
  // The pattern that the text form matches.
  static constexpr std::string_view PATTERN = R"(items=(\d+)-(\d+))";

  RequestRange() = default;
  RequestRange(std::int64_t from, std::int64_t to) : from_(from), to_(to) {}

  // The `count` items from `from` on (count at least 1); none when the last of them lies beyond the largest 64-bit
  // number.
  static std::optional<RequestRange> startingAt(std::int64_t from, std::int64_t count) {
    if (from > std::numeric_limits<std::int64_t>::max() - (count - 1)) return std::nullopt;
    return RequestRange(from, from + (count - 1));
  }

  std::int64_t getFrom() const { return from_; }
  std::int64_t getTo() const { return to_; }
  void setFrom(std::int64_t from) { from_ = from; }
  void setTo(std::int64_t to) { to_ = to; }
  // items=0-99
  std::string toString() const { return "items=" + std::to_string(from_) + "-" + std::to_string(to_); }

 private:
  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
};

}  // namespace orvane::norix::restcontract
