#pragma once
// The printer interface of the output forms. A printer sees the value a command prints (as a rule a list of
// server records) and the elements it breaks that value into (as a rule the records): one row per element in
// the "plain" and "csv" forms, one section per element in the "detail" form. The "json" form needs no printer.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/print/OutputLine.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::print {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using Cells = std::vector<Text>;
using Clock = std::function<Instant()>;

// The date display shared by all printers (class-level members of the printer interface).
class CLIObjectPrinterBase {
 public:
  // Year, month, day, hour of the day (00-23) and minutes; no seconds, no zone.
  static constexpr std::string_view DATE_FORMATTER = "uuuu-MM-dd HH:mm";

  virtual ~CLIObjectPrinterBase() = default;

  // The instant in the local zone (TZ when set, else the system's); absent stays absent. A year beyond four
  // digits carries its sign, as "uuuu" writes it.
  static Text format(const Opt<Instant>& instant);
  // As format, but absent for an instant before `now`; an instant equal to `now` is still shown.
  static Text formatFuture(const Opt<Instant>& instant, Instant now);
  static Text formatFuture(const Opt<Instant>& instant);

  // The current moment of the system clock.
  static Instant systemNow();
};

template <class V, class E>
class CLIObjectPrinter : public CLIObjectPrinterBase {
 public:
  using Value = V;
  using Element = E;

  // Column headers of the plain and csv forms, at least one; every row has one cell per header.
  virtual std::vector<std::string> headers(const V& value) const = 0;
  // One line written before the plain and detail forms.
  virtual Text preface(const V&) const { return std::nullopt; }
  // Whether the form ("plain", "detail" or "csv") writes its header line, section headings or header record.
  virtual bool printHeaders(std::string_view) const { return true; }
  // The element's labelled lines of the detail form, in display order.
  virtual std::vector<OutputLine> sectionDetails(const E& element) const = 0;
  // The heading of the element's section in the detail form.
  virtual Text sectionHeader(const E& element) const = 0;
  virtual std::vector<E> toElements(const V& value) const = 0;
  // The cells of the element's row, one per header; an absent cell prints empty (plain) or null (csv).
  virtual Cells values(const E& element) const = 0;

  // Whether the plain form shows the cells of a column, or the detail form a line's value, exactly as they are:
  // only a secret that the command prints as its result, which must reach the user byte for byte. Every other
  // text of these two forms has its control characters shown escaped (the csv and json forms stay exact).
  virtual bool isExactColumn(std::size_t) const { return false; }
  virtual bool isExactLine(const OutputLine&) const { return false; }
};

}  // namespace orvane::cli::print
