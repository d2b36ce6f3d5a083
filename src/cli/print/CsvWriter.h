#pragma once
// RFC 4180 records as the "csv" output form writes them: every field in double quotes, a quote inside a field
// doubled, separators and line breaks kept inside the quotes, each record ended by a line feed alone.
// Written by hand: none of the libraries at hand writes CSV, and the rules fit in a few lines.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "norix/marshalling/Record.h"

namespace orvane::cli::print {

class CsvWriter {
 public:
  // An absent field is written as the four letters null between quotes, unlike an empty text.
  static constexpr std::string_view ABSENT_FIELD = "null";

  explicit CsvWriter(std::ostream& out) : out_(out) {}

  void writeRecord(const std::vector<norix::marshalling::Text>& fields);
  void writeRecord(const std::vector<std::string>& fields);
  // Hands what was written to the stream below. A failed write is left in the stream's state, not raised.
  void flush() { out_.flush(); }

  static void appendQuoted(std::string& out, std::string_view field);

 private:
  std::ostream& out_;
};

}  // namespace orvane::cli::print
