/*
 * Splits a byte stream into CSV rows with one byte of lookahead and no buffer of its own. readNext
 * drives the parsing; its input passes through peekByte and takeByte, where read errors and the
 * limit are checked. taken_ adds up bytes read, fields held and records held, so hold has to
 * follow each row whose record the caller keeps. line_ and column_ move along with the bytes taken
 * and give failures their position.
 */
#include "cli/vault/csv/VaultCsvReader.h"

#include <algorithm>
#include <exception>
#include <string>

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"
#include "norix/commons/Utf8.h"

namespace orvane::cli::vault::csv {

using norix::commons::IOException;

namespace {
constexpr char SEPARATOR = ',';
constexpr char QUOTE = '"';
constexpr char ESCAPE = '\\';

bool isBlank(int c) { return c == ' ' || c == '\t'; }
}  // namespace

// The stream buffer directly: the stream's own peek and get cost several times more per byte, which a file of
// hundreds of MiB feels. A failed read shows as a throwing buffer or, through the stream, as badbit.
int VaultCsvReader::peekByte() {
  int c = std::istream::traits_type::eof();
  try {
    // sgetc yields 0 to 255 for a byte, so even 0xFF is not mistaken for the end of the input.
    if (in_.good()) c = in_.rdbuf()->sgetc();
  } catch (const std::exception&) {
    in_.setstate(std::ios::badbit);
  }
  if (c == std::istream::traits_type::eof()) {
    if (in_.bad()) throw IOException(std::string("The CSV file could not be read"));
    return END;
  }
  return c;
}

int VaultCsvReader::takeByte() {
  int c = peekByte();
  if (c == END) return c;
  // Tested only once a further byte is there: with a limit of 10, a file of 10 bytes reads to its
  // end and an 11th byte fails.
  if (taken_ >= limit_) overLimit();
  ++taken_;
  in_.rdbuf()->sbumpc();
  return c;
}

void VaultCsvReader::chargeField() {
  // Compares with the room left instead of adding first, which could overflow when the limit is
  // SIZE_MAX.
  if (FIELD_COST > limit_ - std::min(taken_, limit_)) overLimit();
  taken_ += FIELD_COST;
  fieldsCharge_ += FIELD_COST;
}

void VaultCsvReader::releaseFields() {
  taken_ -= fieldsCharge_;
  // Set back to 0 so that a second release, by readNext after hold, takes nothing off twice.
  fieldsCharge_ = 0;
}

void VaultCsvReader::hold(std::size_t bytes) {
  releaseFields();
  // Set before the check, so that an overrun on this very row is already told as one of the rows
  // held.
  held_ = true;
  if (bytes > limit_ - std::min(taken_, limit_)) overLimit();
  taken_ += bytes;
}

void VaultCsvReader::overLimit() const {
  std::string size = norix::commons::sizeText(limit_);
  if (!held_)
    throw IOException("The CSV file is larger than " + size + ", the most that an import reads; nothing was sent.");
  throw IOException("The CSV file's rows take more than " + size +
                    " to hold, each counted with the record made of it, the most that an import holds; nothing was "
                    "sent.");
}

void VaultCsvReader::malformed(std::string_view what, std::size_t line, std::size_t column) const {
  // The position comes from the caller because it is not always the current one: an unclosed quote
  // is reported where it opened.
  throw IOException("Malformed CSV at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                    std::string(what));
}

void VaultCsvReader::takeChar(std::string& out) {
  // Callers peek first: END is below 0x80 and would be added as if it were a character.
  int lead = takeByte();
  if (lead < 0x80) {  // ASCII, most of any file
    out += static_cast<char>(lead);
    ++column_;
    return;
  }
  // A lead byte of 0xE2 announces 3 bytes. A stray continuation byte gets length 2 here and is
  // refused by the decoder below.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char bytes[4] = {static_cast<char>(lead)};
  std::size_t have = 1;
  // Continuation bytes are taken only while they look like ones, so a bad sequence never swallows a
  // separator or a line end that follows it.
  while (have < length && (peekByte() & 0xC0) == 0x80 && peekByte() != END)
    bytes[have++] = static_cast<char>(takeByte());
  std::string_view sequence(bytes, have);
  auto decoded = norix::commons::decodeUtf8(sequence, 0);
  if (!decoded || decoded->length != have) malformed("the text is not valid UTF-8", line_, column_);
  out.append(sequence);
  // Columns count characters, not bytes, and move only after the check, so a failure names the bad
  // character itself.
  ++column_;
}

bool VaultCsvReader::atLineEnd() {
  int c = peekByte();
  return c == '\n' || c == '\r';
}

void VaultCsvReader::takeLineEnd(std::string* out) {
  int c = takeByte();
  if (out) *out += static_cast<char>(c);
  // "\r\n" is one line end: the "\n" is taken along, or it would count as a second line.
  if (c == '\r' && peekByte() == '\n') {
    takeByte();
    if (out) *out += '\n';
  }
  ++line_;
  column_ = 1;
}

std::optional<std::vector<std::string>> VaultCsvReader::readNext() {
  releaseFields();
  while (atLineEnd()) takeLineEnd(nullptr);  // empty lines are no rows
  if (peekByte() == END) return std::nullopt;

  // Noted after the empty lines are skipped, so it is the line on which the row really begins.
  rowLine_ = line_;
  columns_ = 0;
  std::vector<std::string> fields;
  fields.reserve(COLUMN_COUNT);
  for (;;) {
    std::string field;
    while (isBlank(peekByte())) takeChar(field);
    if (peekByte() == QUOTE) {
      field.clear();  // white space before an opening quote is dropped
      const std::size_t openLine = line_, openColumn = column_;
      takeByte();
      ++column_;
      for (bool open = true; open;) {
        int c = peekByte();
        if (c == END) {
          malformed("a quoted field is not closed (it opens here)", openLine, openColumn);
        } else if (c == QUOTE) {
          takeByte();
          ++column_;
          // Two quotes give one: the first is dropped, the second is taken as text. A single quote
          // closes the field.
          if (peekByte() == QUOTE) {
            takeChar(field);
          } else {
            open = false;
          }
        } else if (c == ESCAPE) {
          takeByte();
          ++column_;
          // A backslash before another character stays, so "C:\dir" keeps its own, while \" yields
          // a quote without closing the field.
          if (peekByte() == QUOTE || peekByte() == ESCAPE)
            takeChar(field);
          else
            field += ESCAPE;
        } else if (c == '\n' || c == '\r') {
          takeLineEnd(&field);
        } else {
          takeChar(field);
        }
      }
      // Blanks are refused here as well: "a" followed by a space and a comma is malformed.
      int next = peekByte();
      if (next != SEPARATOR && next != END && next != '\n' && next != '\r')
        malformed("only a separator or a line end may follow a closing quote", line_, column_);
    } else {
      for (;;) {
        int c = peekByte();
        if (c == SEPARATOR || c == END || c == '\n' || c == '\r') break;
        // A backslash that starts the field is plain text, and blanks before it count as a start.
        // So a\\b becomes a\b, but \\a keeps both backslashes.
        if (c == ESCAPE && !field.empty()) {
          takeByte();
          ++column_;
          if (peekByte() == QUOTE || peekByte() == ESCAPE)
            takeChar(field);
          else
            field += ESCAPE;
        } else {
          takeChar(field);
        }
      }
    }
    // A field past the columns is read to its end, then let go.
    if (columns_++ < COLUMN_COUNT) {
      // Charged before it is stored, so a field that no longer fits fails without being added to
      // the row.
      chargeField();
      fields.push_back(std::move(field));
    }
    int c = peekByte();
    if (c == SEPARATOR) {
      // Another field follows a separator in any case, so "a,b," has three fields, the last one
      // empty.
      takeByte();
      ++column_;
      continue;
    }
    // The last row may end with the input instead of a line end.
    if (c != END) takeLineEnd(nullptr);
    break;
  }
  ++rows_;
  return fields;
}

bool VaultCsvReader::isHeaderRow(const std::vector<std::string>& row) {
  // The size comes first because a row may have fewer than three fields. The match is exact, so
  // "Name" is not a header.
  return row.size() >= 3 && row[0] == HEADERS[0] && row[1] == HEADERS[1] && row[2] == HEADERS[2];
}

}  // namespace orvane::cli::vault::csv
