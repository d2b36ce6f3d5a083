#pragma once
// The parsed value of the "Content-Range" answer header: the items `first` to `last` (inclusive) of `total`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::norix::restcontract {

class ResponseRange {
 public:
  // The pattern that a header value must match as a whole.
  static constexpr std::string_view PATTERN = R"(items (\d+)-(\d+)/(\d+))";

  // Reads "items first-last/total". A text that does not match, or a range that is not valid (first negative, or
  // first > last except for the empty page first == total, last == first - 1), fails with
  // IllegalArgumentException whose message is the text itself; a number too long for 64 bits fails with
  // NumberFormatException.
  explicit ResponseRange(std::string_view text);
  ResponseRange(std::int64_t first, std::int64_t last, std::int64_t total)
      : first_(first), last_(last), total_(total) {}

  std::int64_t getFirst() const { return first_; }
  std::int64_t getLast() const { return last_; }
  std::int64_t getTotal() const { return total_; }
  void setFirst(std::int64_t first) { first_ = first; }
  void setLast(std::int64_t last) { last_ = last; }
  void setTotal(std::int64_t total) { total_ = total; }
  // The first item after this range (last + 1); none when last is the largest 64-bit number, so that the sum
  // would overflow.
  std::optional<std::int64_t> nextFirst() const;
  // items 0-99/250
  std::string toString() const {
    return "items " + std::to_string(first_) + "-" + std::to_string(last_) + "/" + std::to_string(total_);
  }

 private:
  std::int64_t first_ = 0;
  std::int64_t last_ = 0;
  std::int64_t total_ = 0;
};

}  // namespace orvane::norix::restcontract
