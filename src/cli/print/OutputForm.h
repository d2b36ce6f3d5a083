#pragma once
// The four output forms of the commands that write server data: "plain" (aligned columns under an upper-cased
// header line), "detail" (one section of labelled lines per element), "json" (the value itself, pretty-printed)
// and "csv" (RFC 4180 records). The command base holds the chosen form and delegates here.
#include <cstdint>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "cli/print/CsvWriter.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"
#include "norix/commons/Utf8.h"
#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli::print {

inline constexpr std::string_view OUTPUT_JSON = "json";
inline constexpr std::string_view OUTPUT_PLAIN = "plain";
inline constexpr std::string_view OUTPUT_DETAIL = "detail";
inline constexpr std::string_view OUTPUT_CSV = "csv";
// Spaces added behind every column but the last in the plain and detail forms.
inline constexpr std::int32_t COLUMN_SPACING = 3;

using Widths = std::vector<std::int32_t>;

// Columns count UTF-16 code units; headings are upper-cased the same way in every locale; text of the server or a
// file has its control characters escaped.
using norix::commons::escapeControls;
using norix::commons::upperCase;
using norix::commons::utf16Length;

// The form a word names: "json", "plain" and "detail" exactly; any other word is csv.
enum class Form { Json, Plain, Detail, Csv };
inline Form formOf(std::string_view word) {
  if (word == OUTPUT_JSON) return Form::Json;
  if (word == OUTPUT_PLAIN) return Form::Plain;
  if (word == OUTPUT_DETAIL) return Form::Detail;
  return Form::Csv;
}

// One row of the plain or detail form: cell i padded with spaces to widths[i] + COLUMN_SPACING (the last cell
// to widths[i]), never cut; an absent cell is empty; cells beyond the widths are ignored. Lengths count
// UTF-16 code units.
void printLine(std::ostream& out, const Widths& widths, const Cells& cells);

namespace detail {

// Plain-form column widths: headers (when shown) and every cell but the last column's; the last column is 0.
Widths columnWidths(const std::vector<std::string>& headers, bool withHeaders, const std::vector<Cells>& rows);
std::int32_t labelWidth(const std::vector<OutputLine>& lines);
void printHeaderLine(std::ostream& out, const Widths& widths, const std::vector<std::string>& headers);
// One labelled line of the detail form (a line that has a value), the value escaped unless `exact`.
void printSectionLine(std::ostream& out, std::int32_t labelWidth, const OutputLine& line, bool exact);
void writeLine(std::ostream& out, std::string_view text);
// The text with its control characters escaped, and a line end.
void writeShownLine(std::ostream& out, std::string_view text);
// A serialisation failure, passed on as a run-time failure carrying it as its cause.
[[noreturn]] void rethrowJsonFailure(std::exception_ptr failure);

// The cells with their control characters escaped, but for the printer's exact columns.
template <class V, class E>
Cells shownCells(const CLIObjectPrinter<V, E>& printer, Cells cells) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i] && !printer.isExactColumn(i)) cells[i] = escapeControls(std::move(*cells[i]));
  return cells;
}

template <class V, class E>
void printPlain(std::ostream& out, const V& value, const CLIObjectPrinter<V, E>& printer) {
  if (auto preface = printer.preface(value)) writeShownLine(out, *preface);
  std::vector<E> elements = printer.toElements(value);
  if (elements.empty()) return;
  std::vector<std::string> headers = printer.headers(value);
  bool withHeaders = printer.printHeaders(OUTPUT_PLAIN);
  std::vector<Cells> rows;
  rows.reserve(elements.size());
  for (const E& element : elements) rows.push_back(shownCells(printer, printer.values(element)));
  Widths widths = columnWidths(headers, withHeaders, rows);
  if (printer.printHeaders(OUTPUT_PLAIN)) printHeaderLine(out, widths, headers);
  for (const Cells& row : rows) printLine(out, widths, row);
}

template <class V, class E>
void printDetail(std::ostream& out, const V& value, const CLIObjectPrinter<V, E>& printer) {
  if (auto preface = printer.preface(value)) writeShownLine(out, *preface);
  std::vector<E> elements = printer.toElements(value);
  std::int32_t width = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::vector<OutputLine> lines = printer.sectionDetails(elements[i]);
    // Every section is aligned like the first one, so the width is taken from it alone.
    if (i == 0) width = labelWidth(lines);
    if (i > 0) writeLine(out, "");
    // The heading and the values are escaped as they are written, and the heading is upper-cased in its own
    // place: a huge text is not copied again on its way out.
    if (printer.printHeaders(OUTPUT_DETAIL))
      writeShownLine(out, upperCase(printer.sectionHeader(elements[i]).value_or("")));
    for (const OutputLine& line : lines)
      if (line.value) printSectionLine(out, width, line, printer.isExactLine(line));
  }
}

template <class V, class E>
void printCsv(std::ostream& out, const V& value, const CLIObjectPrinter<V, E>& printer) {
  CsvWriter writer(out);
  std::vector<E> elements = printer.toElements(value);
  if (printer.printHeaders(OUTPUT_CSV)) writer.writeRecord(printer.headers(value));
  for (const E& element : elements) writer.writeRecord(printer.values(element));
  // The process's standard output stays open: closing its descriptor would let a file opened later in the
  // run take its number and receive whatever is written to standard output after this.
  writer.flush();
}

template <class V>
void printJson(std::ostream& out, const V& value) {
  std::string text;
  try {
    text = norix::marshalling::ObjectMapper::writeValueAsString(value, true);
  } catch (...) {
    rethrowJsonFailure(std::current_exception());
  }
  writeLine(out, text);
}

}  // namespace detail

// Writes the value in the form `form`, asking the printer how the value looks in the plain, detail and csv
// forms; the printer's printHeaders is asked with the form's word ("plain", "detail", "csv"). Write failures
// are not raised: they stay in the stream's state for the run to report. The value's type is the printer's
// value type.
template <class V, class E>
void print(std::ostream& out, Form form, const std::type_identity_t<V>& value, const CLIObjectPrinter<V, E>& printer) {
  switch (form) {
    case Form::Json:
      return detail::printJson(out, value);
    case Form::Plain:
      return detail::printPlain(out, value, printer);
    case Form::Detail:
      return detail::printDetail(out, value, printer);
    case Form::Csv:
      return detail::printCsv(out, value, printer);
  }
}

}  // namespace orvane::cli::print
