/*
 * Builds each record as one string and hands it to the stream in a single write, with both
 * overloads quoting every field through appendQuoted.
 */
#include "cli/print/CsvWriter.h"

namespace orvane::cli::print {

void CsvWriter::appendQuoted(std::string& out, std::string_view field) {
  out += '"';
  for (char c : field) {
    // The extra quote goes in front, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void CsvWriter::writeRecord(const std::vector<norix::marshalling::Text>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    appendQuoted(line, fields[i] ? std::string_view(*fields[i]) : ABSENT_FIELD);
  }
  line += '\n';
  out_ << line;
}

void CsvWriter::writeRecord(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    appendQuoted(line, fields[i]);
  }
  line += '\n';
  out_ << line;
}

}  // namespace orvane::cli::print
