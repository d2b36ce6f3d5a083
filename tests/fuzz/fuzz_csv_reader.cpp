// Reads arbitrary bytes as a vault import file: row by row with the CSV reader, and whole with the import, which
// also checks every row and builds its record. Both may fail only with the program's own failures. Every field the
// reader returns is UTF-8, the table it returns, written back with every field quoted, reads back to the same
// table, and an import that succeeds has read the same rows as the reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/vault/csv/VaultCsvImport.h"
#include "cli/vault/csv/VaultCsvReader.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Utf8.h"

namespace {

using orvane::cli::vault::csv::ImportFile;
using orvane::cli::vault::csv::readImportFile;
using orvane::cli::vault::csv::VaultCsvReader;
using orvane::norix::commons::isUtf8;
using orvane::norix::commons::OrvaneException;
using Table = std::vector<std::vector<std::string>>;

[[noreturn]] void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  __builtin_trap();
}

// The rows read before the end or the first failure; absent when the reader failed.
std::optional<Table> readTable(const std::string& text) {
  std::istringstream in(text);
  VaultCsvReader reader(in);
  Table rows;
  try {
    while (auto row = reader.readNext()) rows.push_back(std::move(*row));
  } catch (const OrvaneException&) {
    return std::nullopt;  // malformed input is refused; any other exception escapes and is reported
  }
  return rows;
}

// Every field in quotes: a quote doubled, a backslash escaped by one, line breaks kept as they are.
std::string quoted(const Table& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += ',';
      out += '"';
      for (char c : row[i]) {
        if (c == '"') out += '"';
        if (c == '\\') out += '\\';
        out += c;
      }
      out += '"';
    }
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::optional<Table> table = readTable(text);
  if (table) {
    for (const auto& row : *table) {
      if (row.empty()) fail("a row without fields", text);
      for (const auto& field : row)
        if (!isUtf8(field)) fail("a field that is not UTF-8", field);
    }
    std::string written = quoted(*table);
    std::optional<Table> again = readTable(written);
    if (!again) fail("the quoted table is refused", written);
    if (*again != *table) fail("the quoted table reads back to another table", written);
  }

  std::istringstream in(text);
  ImportFile file;
  try {
    file = readImportFile(in);
  } catch (const OrvaneException&) {
    return 0;
  }
  if (!table) fail("the import read what the reader refuses", text);
  if (file.rowCount != table->size()) fail("the import counted other rows than the reader", text);
  for (const auto& row : file.rows) {
    if (row.number < 1 || row.number > table->size()) fail("an import row outside the file", text);
    if (row.record->getName() != (*table)[row.number - 1][0]) fail("an import row named after another row", text);
  }
  return 0;
}
