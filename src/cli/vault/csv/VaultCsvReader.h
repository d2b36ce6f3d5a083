#pragma once
// Reads the rows of a vault import file, one row at a time, so a large file is never held whole.
//
// The rules: fields are separated by ","; a field may be enclosed in double quotes, inside which separators and
// line breaks belong to the field (kept as they stand in the file) and two quotes stand for one. The backslash
// escapes: inside a quoted field, or once an unquoted field has begun, a backslash directly followed by a quote
// or a backslash yields that second character alone; any other backslash is kept. White space before an
// opening quote is dropped, all other white space stays. A quote inside an unquoted field is an ordinary
// character. Rows end at "\n", "\r\n" or "\r"; an empty line is no row. The text must be UTF-8; a byte-order
// mark is not removed.
//
// A malformed row (a quoted field that is never closed, text between a closing quote and the next separator,
// bytes that are not UTF-8) fails with an IOException naming the line and column, never a field's content. So
// does an input longer than the reader's limit, which ends an endless one (a device, a pipe that never closes).
//
// A row holds at most COLUMN_COUNT fields: past them the row is still read to its end (its quotes, escapes and
// line ends count as ever), but its fields are only counted, so a row of nothing but separators never holds more
// than nine. Each field held counts FIELD_COST against the limit while its row is the last one read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::cli::vault::csv {

class VaultCsvReader {
 public:
  static constexpr std::size_t COLUMN_COUNT = 9;
  static constexpr std::array<std::string_view, COLUMN_COUNT> HEADERS = {
      "name", "color", "url", "username", "password", "totp", "enddate", "warningperiod", "comment"};

  // What a field held while its row is read costs besides its text: the text object that holds it.
  static constexpr std::size_t FIELD_COST = sizeof(std::string);

  // At most `limit` bytes of the input are read; one more fails.
  explicit VaultCsvReader(std::istream& in, std::size_t limit = SIZE_MAX) : in_(in), limit_(limit) {}

  // The last row returned is checked and its fields are let go: their charge ends, and `bytes` that the caller
  // holds instead (the record made of the row) count against the same limit, failing as reading past it does:
  // many small rows must not hold many times the limit in memory.
  void hold(std::size_t bytes);

  // The fields of the next row, at most COLUMN_COUNT of them, or absent at the end of the input. The charge of
  // the row returned before ends.
  std::optional<std::vector<std::string>> readNext();

  // The fields of the last row returned, those past COLUMN_COUNT included.
  std::size_t columns() const { return columns_; }
  // Rows returned so far.
  std::size_t rowsRead() const { return rows_; }
  // The line (from 1) on which the last row returned began.
  std::size_t rowLine() const { return rowLine_; }

  // A header row: its first three fields are exactly "name", "color" and "url".
  static bool isHeaderRow(const std::vector<std::string>& row);

 private:
  static constexpr int END = -1;

  int peekByte();
  int takeByte();
  // Takes one character (all bytes of its UTF-8 form) into `out`; fails on bytes that are not UTF-8.
  void takeChar(std::string& out);
  bool atLineEnd();
  // Takes the line end at the current position, appending it to `out` when given.
  void takeLineEnd(std::string* out);
  // Counts FIELD_COST for a field of the row being read, failing as reading past the limit does.
  void chargeField();
  void releaseFields();
  [[noreturn]] void overLimit() const;
  [[noreturn]] void malformed(std::string_view what, std::size_t line, std::size_t column) const;

  std::istream& in_;
  std::size_t limit_;
  std::size_t taken_ = 0;  // bytes read plus bytes held plus the charge of the fields held
  std::size_t fieldsCharge_ = 0;
  // Something was held for a checked row: from then on an overrun is told as one of what is held. The fields'
  // charge alone never changes that, so a first row over the limit is still a file larger than the limit.
  bool held_ = false;
  std::size_t line_ = 1;
  std::size_t column_ = 1;
  std::size_t rows_ = 0;
  std::size_t rowLine_ = 0;
  std::size_t columns_ = 0;
};

}  // namespace orvane::cli::vault::csv
