#pragma once
// The printer of a single value shown as one text (a password, a secret, a record UUID): the text alone in the
// plain form, one "value" line in the detail form, a header record "value" and the text in the csv form. The plain
// and detail forms escape the text unless the caller asks for it exact.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "cli/print/OutputForm.h"

namespace orvane::cli::print {

namespace detail {
template <class T>
bool isAbsent(const T&) {
  return false;
}
template <class T>
bool isAbsent(const std::shared_ptr<T>& value) {
  return value == nullptr;
}
template <class T>
bool isAbsent(const std::optional<T>& value) {
  return !value.has_value();
}
}  // namespace detail

// How the plain and detail forms show the text: escaped like every other text of the server or a file (a record's
// UUID), or byte for byte, for a secret that is the command's result (a password, a secret's value).
enum class ValueText { Escaped, Exact };

template <class T>
class SimpleValuePrinter : public CLIObjectPrinter<T, T> {
 public:
  using Function = std::function<Text(const T&)>;

  explicit SimpleValuePrinter(Function printer, ValueText shown = ValueText::Escaped)
      : printer_(std::move(printer)), exact_(shown == ValueText::Exact) {}
  static SimpleValuePrinter of(Function printer) { return SimpleValuePrinter(std::move(printer)); }
  // For a secret the command prints as its result.
  static SimpleValuePrinter ofExact(Function printer) {
    return SimpleValuePrinter(std::move(printer), ValueText::Exact);
  }

  std::vector<std::string> headers(const T&) const override { return {"value"}; }
  bool printHeaders(std::string_view form) const override { return form == OUTPUT_CSV; }
  std::vector<OutputLine> sectionDetails(const T& element) const override {
    return {OutputLine("value", text(element))};
  }
  Text sectionHeader(const T&) const override { return std::nullopt; }
  // An absent value (a null record, an empty optional) gives nothing to show rather than a row.
  std::vector<T> toElements(const T& value) const override {
    if (detail::isAbsent(value)) return {};
    return {value};
  }
  Cells values(const T& element) const override { return {text(element)}; }
  bool isExactColumn(std::size_t) const override { return exact_; }
  bool isExactLine(const OutputLine&) const override { return exact_; }

 private:
  Text text(const T& element) const { return printer_ ? printer_(element) : std::nullopt; }
  Function printer_;
  bool exact_;
};

}  // namespace orvane::cli::print
