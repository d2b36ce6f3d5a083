#pragma once
// The rows of a vault import file turned into the records to create, every row checked before any record is
// sent. A failing row is reported as "Error reading csv at line N" (N the row number, the header row counted)
// with the reason as its cause, except a malformed end date, which passes on by itself. No message ever
// repeats a field's content, since a column shifted by a stray separator could put a password where a colour
// or a date belongs.
#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "cli/rest/HttpClient.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace orvane::cli::vault::csv {

// The most of an import file that is read and held until every row is checked: the figure of the largest answer
// the client reads.
constexpr std::size_t IMPORT_LIMIT = rest::AnswerBody::LIMIT;
// What a checked row holds besides its text (the record, its secrets, their members), counted against the limit
// with the text: a file of many small rows would otherwise hold many times the limit.
constexpr std::size_t IMPORT_ROW_COST = 1024;

struct ImportRow {
  std::size_t number;  // the row number, from 1, the header row included
  std::shared_ptr<servicecontract::model::vault::VaultRecord> record;
};

struct ImportFile {
  // The rows to create, in file order (no header row).
  std::vector<ImportRow> rows;
  // Rows read, the header row included; 0 for an empty file.
  std::size_t rowCount = 0;
};

// Reads the whole file and checks every row. Failures of a row or of the reading itself are wrapped as
// described above (a failure while reading a row names the last row read completely); a malformed end date
// (DateTimeParseException) is not. A file whose text and rows (IMPORT_ROW_COST each) take more than `limit` bytes
// fails as a reading failure.
ImportFile readImportFile(std::istream& in, std::size_t limit = IMPORT_LIMIT);

// The new record of one data row: name, color, url, username, end date and warning period from the row, and
// the "secret" additional object with password, TOTP secret and comment. Fails with CsvValidationException,
// IllegalArgumentException (a color or warning period that is no constant name) or DateTimeParseException.
std::shared_ptr<servicecontract::model::vault::VaultRecord> recordOfRow(const std::vector<std::string>& fields);

}  // namespace orvane::cli::vault::csv
