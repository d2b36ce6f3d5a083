/*
 * Lays out the plain and detail forms on a stream. For the plain form, columnWidths measures
 * headers and rows before anything is padded, and printHeaderLine and printLine then write to
 * those widths. For the detail form, labelWidth gives the column that printSectionLine aligns
 * values to. Measuring and padding both count through lengthOf, which keeps them in step.
 */
#include "cli/print/OutputForm.h"

#include <algorithm>

#include "norix/commons/Utf8.h"

namespace orvane::cli::print {

namespace {

// Signed, so that the target minus a length can fall below zero in writePadded, which then adds no
// spaces.
std::int32_t lengthOf(std::string_view text) { return static_cast<std::int32_t>(utf16Length(text)); }

// The cell and then spaces up to `target` units; the pieces are written in turn, so no line is put together.
void writePadded(std::ostream& out, std::string_view cell, std::int32_t target) {
  out << cell;
  static constexpr std::string_view kSpaces = "                                ";
  for (std::int32_t missing = target - lengthOf(cell); missing > 0;) {
    const std::size_t now = std::min(static_cast<std::size_t>(missing), kSpaces.size());
    out << kSpaces.substr(0, now);
    missing -= static_cast<std::int32_t>(now);
  }
}

}  // namespace

void printLine(std::ostream& out, const Widths& widths, const Cells& cells) {
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // A row with fewer cells than widths is filled up with empty ones, so its padding stays the
    // same.
    std::string_view cell = i < cells.size() && cells[i] ? std::string_view(*cells[i]) : std::string_view();
    writePadded(out, cell, widths[i] + (i + 1 < widths.size() ? COLUMN_SPACING : 0));
  }
  out << '\n';
}

namespace detail {

Widths columnWidths(const std::vector<std::string>& headers, bool withHeaders, const std::vector<Cells>& rows) {
  Widths widths(headers.size(), 0);
  if (widths.empty()) return widths;
  if (withHeaders)
    for (std::size_t i = 0; i < headers.size(); ++i) widths[i] = lengthOf(headers[i]);
  // The last column is not measured. Headers "name" and "id" with the row "alpha", "7" give widths
  // 5 and 0, so "alpha" is followed by three spaces and "7" by none.
  for (const Cells& row : rows)
    for (std::size_t i = 0; i + 1 < widths.size() && i < row.size(); ++i)
      if (row[i]) widths[i] = std::max(widths[i], lengthOf(*row[i]));
  widths.back() = 0;  // the last column is never padded
  return widths;
}

std::int32_t labelWidth(const std::vector<OutputLine>& lines) {
  std::int32_t width = 0;
  for (const OutputLine& line : lines) width = std::max(width, lengthOf(line.header));
  return width;
}

void printHeaderLine(std::ostream& out, const Widths& widths, const std::vector<std::string>& headers) {
  Cells cells;
  cells.reserve(headers.size());
  for (const std::string& header : headers) cells.emplace_back(upperCase(header));
  printLine(out, widths, cells);
}

void printSectionLine(std::ostream& out, std::int32_t labelWidth, const OutputLine& line, bool exact) {
  writePadded(out, line.header, labelWidth + COLUMN_SPACING);
  // The value is read without a check: the caller passes only lines that have one.
  if (exact) {
    out << *line.value;
  } else {
    escapeControls(out, *line.value);
  }
  out << '\n';
}

void writeLine(std::ostream& out, std::string_view text) { out << text << '\n'; }

void writeShownLine(std::ostream& out, std::string_view text) {
  escapeControls(out, text);
  out << '\n';
}

// Rethrowing gives access to the type behind the pointer, which must not be null. An
// OrvaneException has its kind put before its message; a thrown object that is no exception gets a
// fixed text.
void rethrowJsonFailure(std::exception_ptr failure) {
  std::string message;
  try {
    std::rethrow_exception(failure);
  } catch (const norix::commons::OrvaneException& e) {
    message = std::string(e.kind()) + ": " + e.what();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "JSON serialisation failed";
  }
  throw norix::commons::RuntimeException(std::move(message), failure);
}

}  // namespace detail

}  // namespace orvane::cli::print
