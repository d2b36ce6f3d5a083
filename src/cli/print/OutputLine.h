#pragma once
// One labelled line of a section in the "detail" output form.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::cli::print {

using norix::marshalling::Text;

struct OutputLine {
  std::string header;
  // The line's value in its text form; absent leaves the line out of the detail form.
  Text value;

  OutputLine(std::string header, Text value) : header(std::move(header)), value(std::move(value)) {}

  friend bool operator==(const OutputLine&, const OutputLine&) = default;
  // 31 times the label's hash plus the value's, an absent value counting 0: equal lines hash alike.
  std::size_t hashCode() const {
    return 31 * std::hash<std::string>{}(header) + (value ? std::hash<std::string>{}(*value) : 0);
  }
  // OutputLine[header=..., value=...], an absent value written as null.
  std::string toString() const;
};

// The text form of a line's value or a cell: flags as "true" or "false", constants by name, numbers in
// decimal; an absent value stays absent.
inline Text textOf(bool flag) { return std::string(flag ? "true" : "false"); }
inline Text textOf(const std::optional<bool>& flag) {
  if (!flag) return std::nullopt;
  return textOf(*flag);
}
inline Text textOf(std::int64_t number) { return std::to_string(number); }
inline Text textOf(std::int32_t number) { return std::to_string(number); }
template <class N>
requires std::is_integral_v<N> &&(!std::is_same_v<N, bool>)Text textOf(const std::optional<N>& number) {
  if (!number) return std::nullopt;
  return std::to_string(*number);
}
template <norix::marshalling::ContractEnum E>
Text textOf(E constant) {
  return std::string(norix::marshalling::enumName(constant));
}
template <norix::marshalling::ContractEnum E>
Text textOf(const std::optional<E>& constant) {
  if (!constant) return std::nullopt;
  return textOf(*constant);
}

}  // namespace orvane::cli::print

template <>
struct std::hash<orvane::cli::print::OutputLine> {
  std::size_t operator()(const orvane::cli::print::OutputLine& line) const { return line.hashCode(); }
};
