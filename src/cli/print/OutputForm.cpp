#include "cli/print/OutputForm.h"

#include <algorithm>

#include "norix/commons/Utf8.h"

namespace orvane::cli::print {

namespace {

std::int32_t lengthOf(std::string_view text) { return static_cast<std::int32_t>(utf16Length(text)); }

}  // namespace

void printLine(std::ostream& out, const Widths& widths, const Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    std::string_view cell = i < cells.size() && cells[i] ? std::string_view(*cells[i]) : std::string_view();
    std::int32_t target = widths[i] + (i + 1 < widths.size() ? COLUMN_SPACING : 0);
    line += cell;
    std::int32_t length = lengthOf(cell);
    if (length < target) line.append(static_cast<std::size_t>(target - length), ' ');
  }
  line += '\n';
  out << line;
}

namespace detail {

Widths columnWidths(const std::vector<std::string>& headers, bool withHeaders, const std::vector<Cells>& rows) {
  Widths widths(headers.size(), 0);
  if (widths.empty()) return widths;
  if (withHeaders)
    for (std::size_t i = 0; i < headers.size(); ++i) widths[i] = lengthOf(headers[i]);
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

void printSection(std::ostream& out, std::int32_t labelWidth, const std::vector<OutputLine>& lines) {
  const Widths widths{labelWidth, 0};
  for (const OutputLine& line : lines)
    if (line.value) printLine(out, widths, {line.header, line.value});
}

void writeLine(std::ostream& out, std::string_view text) {
  std::string line(text);
  line += '\n';
  out << line;
}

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
