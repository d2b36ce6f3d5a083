/*
 * Turns an import file into checked records that are ready to be created. readImportFile pulls
 * rows from a VaultCsvReader, skips a header in the first row and passes each other row to
 * recordOfRow, which checks the fields and builds the record with its secrets. The first failure
 * ends the whole import, so the caller gets either all rows or none. After each record the reader
 * is told what it costs, which keeps text and records under one limit.
 */
#include "cli/vault/csv/VaultCsvImport.h"

#include <exception>
#include <string_view>

#include "cli/vault/csv/VaultCsvReader.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Utf8.h"
#include "servicecontract/model/AdditionalObjectKeys.h"
#include "servicecontract/model/vault/VaultRecordColor.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"
#include "servicecontract/model/vault/VaultRecordWarningPeriod.h"

namespace orvane::cli::vault::csv {

using norix::commons::CsvValidationException;
using norix::commons::DateTimeParseException;
using norix::commons::IllegalArgumentException;
using norix::commons::OrvaneException;
using norix::commons::RuntimeException;
using norix::marshalling::enumName;
using norix::marshalling::enumValues;
using norix::marshalling::tryEnumValueOf;
using servicecontract::model::vault::VaultRecord;
using servicecontract::model::vault::VaultRecordColor;
using servicecontract::model::vault::VaultRecordSecrets;
using servicecontract::model::vault::VaultRecordWarningPeriod;

namespace {

// Counted in UTF-16 units, not in bytes or characters: 128 characters that need a surrogate pair
// make 256 units and are too long.
constexpr std::size_t MAX_LENGTH = 255;

// The values index both the fields of a row and VaultCsvReader::HEADERS, so their order must match
// the headers.
enum Column { NAME, COLOR, URL, USERNAME, PASSWORD, TOTP, END_DATE, WARNING_PERIOD, COMMENT };

std::string columnName(Column column) {
  // Columns are told from 1: COLOR has the value 1 and gives "column 2 (color)".
  return "column " + std::to_string(column + 1) + " (" + std::string(VaultCsvReader::HEADERS[column]) + ")";
}

norix::marshalling::Text orNone(const std::string& field) {
  if (field.empty()) return std::nullopt;
  return field;
}

// The constant of exactly that name; the failure lists the names, never the text that was found.
template <class E>
E constantOf(const std::string& field, Column column) {
  if (auto value = tryEnumValueOf<E>(field)) return *value;
  std::string names;
  for (E constant : enumValues<E>()) {
    if (!names.empty()) names += ", ";
    names += enumName(constant);
  }
  throw IllegalArgumentException("The value in " + columnName(column) + " is not one of " + names + ".");
}

// The year as the strict ISO form writes it: four digits, a sign only before more than four, and no minus zero.
// The reader of server dates is more lenient and would take "20300-01-31" or "+2030-01-31" for a year.
bool isStrictIsoYear(std::string_view field) {
  const bool sign = !field.empty() && (field[0] == '+' || field[0] == '-');
  // The search starts after a sign, or the minus of "-2030-01-31" would itself be taken for the
  // end of the year.
  const std::size_t end = field.find('-', sign ? 1 : 0);
  if (end == std::string_view::npos) return false;
  const std::string_view digits = field.substr(sign ? 1 : 0, end - (sign ? 1 : 0));
  // Only the sign and the length are judged here: "2030" passes and "20300" does not, while other
  // characters are left to parseDate.
  if (!sign) return digits.size() == 4;
  if (field[0] == '+') return digits.size() > 4;
  return digits.size() >= 4 && digits.find_first_not_of('0') != std::string_view::npos;
}

norix::marshalling::LocalDate dateOf(const std::string& field) {
  try {
    if (isStrictIsoYear(field)) return norix::marshalling::parseDate(field);
  } catch (const OrvaneException&) {
  }
  // A refused year and a failed parse both end here. The parser's exception is dropped and not
  // attached as a cause, so nothing it may say about the field gets out.
  throw DateTimeParseException("The value in " + columnName(END_DATE) +
                               " is not a date of the form yyyy-MM-dd (such as 2030-01-31).");
}

// To be called from inside a catch block only: elsewhere current_exception is null and the row's
// failure would have no cause.
[[noreturn]] void failAtRow(std::size_t row) {
  throw RuntimeException("Error reading csv at line " + std::to_string(row), std::current_exception());
}

}  // namespace

std::shared_ptr<VaultRecord> recordOfRow(const std::vector<std::string>& fields) {
  // Guards the indexing below against short rows. The reader hands over at most nine fields, so a
  // row that is too long does not show here; readImportFile checks columns() for that.
  if (fields.size() != VaultCsvReader::COLUMN_COUNT)
    throw CsvValidationException(std::string("Invalid number of columns, must be 9"));

  auto record = std::make_shared<VaultRecord>();
  auto secrets = std::make_shared<VaultRecordSecrets>();

  std::size_t nameLength = norix::commons::utf16Length(fields[NAME]);
  if (nameLength < 1 || nameLength > MAX_LENGTH)
    throw CsvValidationException(std::string("Name must be between 1 and 255 characters"));
  record->setName(fields[NAME]);
  record->setColor(fields[COLOR].empty() ? VaultRecordColor::NONE : constantOf<VaultRecordColor>(fields[COLOR], COLOR));
  record->setUrl(orNone(fields[URL]));
  if (norix::commons::utf16Length(fields[USERNAME]) > MAX_LENGTH)
    throw CsvValidationException(std::string("Username must be at most 255 characters"));
  record->setUsername(orNone(fields[USERNAME]));
  secrets->setPassword(orNone(fields[PASSWORD]));
  secrets->setTotpKey(orNone(fields[TOTP]));
  // Without an end date the warning period means nothing and is not read.
  if (!fields[END_DATE].empty()) {
    record->setEndDate(dateOf(fields[END_DATE]));
    // Unlike the color, the warning period has no default: with an end date its field goes to
    // constantOf even when empty.
    record->setWarningPeriod(constantOf<VaultRecordWarningPeriod>(fields[WARNING_PERIOD], WARNING_PERIOD));
  }
  secrets->setComment(orNone(fields[COMMENT]));
  if (!secrets->getPassword() && !secrets->getTotpKey() && !secrets->getComment())
    throw CsvValidationException(std::string("No secrets given, either password, totp and/or comment is required"));

  auto& additional = record->getAdditionalObjects();
  if (!additional) additional.emplace();
  additional->put(*servicecontract::model::AdditionalObjectKeys::SECRET.name, norix::marshalling::AnyValue(secrets));
  return record;
}

ImportFile readImportFile(std::istream& in, std::size_t limit) {
  ImportFile file;
  VaultCsvReader reader(in, limit);
  for (;;) {
    std::optional<std::vector<std::string>> fields;
    try {
      fields = reader.readNext();
    } catch (const OrvaneException&) {
      failAtRow(file.rowCount);
    }
    if (!fields) return file;
    // Raised before the checks, so a failing row is reported under its own number. Empty lines and
    // line breaks inside quotes do not add to it.
    const std::size_t row = ++file.rowCount;
    try {
      if (reader.columns() != VaultCsvReader::COLUMN_COUNT)
        throw CsvValidationException(std::string("Invalid number of columns, must be 9"));
      // Comes after the column check, so a header row needs nine columns too. From the second row
      // on, the same text is read as data.
      if (row == 1 && VaultCsvReader::isHeaderRow(*fields)) continue;
      file.rows.push_back({row, recordOfRow(*fields)});
      // Swaps the charge of the row's fields for that of the record. With a limit of 1 MiB fewer
      // than 1024 rows fit, since each takes 1024 bytes besides its text.
      reader.hold(IMPORT_ROW_COST);
    } catch (const DateTimeParseException&) {
      // DateTimeParseException is an OrvaneException as well, so this handler must stand before
      // the general one, which would wrap it.
      throw;  // a malformed end date passes on as it is, without the row
    } catch (const OrvaneException&) {
      failAtRow(row);
    }
  }
}

}  // namespace orvane::cli::vault::csv
