/*
 * Creates a record in a vault, or updates one, from the command's options and prints the UUID of
 * what the server stored. doRun refuses more than one "-", since the secrets share one standard
 * input. perform either fetches the record named by --record and overwrites what was given, or
 * checks the required options and fills a new record. Both paths then take their secrets through
 * readSecretOrDefault and readSecret and end in the same writeRecord call. Secrets read from a
 * file or from standard input are held whole in memory, with readBounded as the cap.
 */
#include "cli/vault/VaultWriteCommand.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <vector>

#include "cli/parser/ParseException.h"
#include "cli/print/SimpleValuePrinter.h"
#include "cli/print/VaultRecordPrinter.h"
#include "cli/rest/HttpClient.h"
#include "cli/rest/VaultRestClient.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"
#include "norix/commons/Utf8.h"
#include "servicecontract/model/AdditionalObjectKeys.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"

namespace orvane::cli::vault {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::IOException;
using norix::commons::RuntimeException;
using norix::marshalling::Text;
using servicecontract::model::vault::VaultRecord;
using servicecontract::model::vault::VaultRecordColor;
using servicecontract::model::vault::VaultRecordSecrets;
using servicecontract::model::vault::VaultRecordWarningPeriod;
using servicecontract::model::vault::VaultSecretType;

namespace {

constexpr std::string_view STDIN = "-";

std::string base64Of(const std::string& bytes) {
  return norix::marshalling::base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The RuntimeException carries an IOException with the same text as its cause, so code that walks
// the causes still finds the input/output failure.
[[noreturn]] void readFailure(const std::string& what, const std::string& reason) {
  IOException cause(what + ": " + reason);
  throw RuntimeException(std::string(cause.what()), std::make_exception_ptr(cause));
}

[[noreturn]] void readFailure(const std::string& what, int error) { readFailure(what, std::strerror(error)); }

}  // namespace

// Base64 turns every started group of 3 bytes into 4 characters: 192 MiB is 201326592 bytes or
// 67108864 groups, which makes 268435456 characters (256 MiB). Raising the file limit beyond what
// an answer may hold stops the build.
static_assert((VaultWriteCommand::FILE_SECRET_LIMIT + 2) / 3 * 4 <= rest::AnswerBody::LIMIT,
              "the stored record comes back with its file secret in Base64");

// The stream buffer reports a failed read (a directory, a device error) by throwing or by setting badbit; either
// is the input/output failure of `what`.
std::string VaultWriteCommand::readBounded(std::istream& in, const std::string& what, std::size_t limit) {
  // Cleared first, because a failure that sets no errno would otherwise be reported with the
  // reason of some earlier call; EIO then stands in.
  errno = 0;
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    try {
      in.read(buffer, sizeof buffer);
    } catch (const std::exception&) {
      readFailure(what, errno ? errno : EIO);
    }
    if (in.bad()) readFailure(what, errno ? errno : EIO);
    // A short last read sets failbit together with eofbit but still delivers bytes, so they are
    // counted and kept before the stream's state ends the loop.
    auto got = static_cast<std::size_t>(in.gcount());
    // The text never grows past the limit, so the subtraction cannot wrap. With 192 MiB, 3072 full
    // buffers leave room for 0 bytes: an input that ends there gets 0 more and passes, one more
    // byte fails.
    if (got > limit - bytes.size()) {
      readFailure(what, "larger than " + norix::commons::sizeText(limit) +
                            ", the most that a secret may hold; nothing was sent.");
    }
    bytes.append(buffer, got);
    if (!in) return bytes;
  }
}

// The members are optionals, which keeps an option that was left out apart from one given as
// empty; perform and readSecretOrDefault rely on that difference.
void VaultWriteCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to update (UUID).").exactLength(36).once();
  options.value("--name", name_, "The name of the record.").once();
  options.enumeration("--color", color_, "The color of the record.").once();
  options.value("--url", url_, "The URL to be set on the record.").once();
  options.value("--username", username_, "The username to be set on the record.").once();
  options.value("--filename", filename_, "The filename to be set on a record of type FILE.").once();
  options
      .value("--password", password_,
             "The password to store with the record. Use '-' for stdin. Use an empty value to remove the password "
             "from an existing record.")
      .once();
  options
      .value("--totp", totp_,
             "The TOTP secret to store with the record. Use '-' for stdin. Use an empty value to remove the TOTP "
             "from an existing record.")
      .once();
  options
      .value("--file", file_,
             "The file to store with the record. Use '-' for stdin. Use an empty value to remove the file from an "
             "existing record.")
      .once();
  options
      .value("--comment", comment_,
             "A comment on the record. Use '-' for stdin. Use an empty value to remove the comment from an existing "
             "record.")
      .once();
  options.value("--enddate", endDate_, "The end date for the record, formatted as yyyy-mm-dd.").once();
  options
      .enumeration("--warningperiod", warningPeriod_,
                   "How far in advance Calvost Orvane should start displaying expiry warnings.")
      .once();
}

void VaultWriteCommand::doRun() {
  // Standard input can be read only once: a second "-" would silently get nothing.
  int fromStdin = 0;
  // The first star reaches the optional, the second its text. Only a value that is exactly "-"
  // counts, so "--password - --file -" makes 2 and is refused.
  for (const auto* value : {&password_, &totp_, &file_, &comment_})
    if (*value && **value == STDIN) ++fromStdin;
  if (fromStdin > 1)
    throw IllegalArgumentException(
        std::string("Only one of --password, --totp, --file and --comment can be read from standard input ('-')."));
  AbstractVaultCommand::doRun();
}

std::string VaultWriteCommand::readStdin() { return readBounded(env().in(), "standard input", FILE_SECRET_LIMIT); }

std::string VaultWriteCommand::readSecret(const std::string& value, VaultSecretType type) {
  if (value == STDIN) {
    std::string bytes = readStdin();
    // A file may hold any bytes, so it skips the UTF-8 check and the trimming that text secrets
    // get.
    if (type == VaultSecretType::FILE) return base64Of(bytes);
    if (!norix::commons::isUtf8(bytes))
      throw IllegalArgumentException(std::string("Standard input is not UTF-8 text."));
    // Piped text often ends in a line break that is no part of the secret. A secret given directly
    // as the option's value is not trimmed.
    return std::string(norix::commons::trimControlsAndSpaces(bytes));
  }
  if (type != VaultSecretType::FILE) return value;
  errno = 0;
  std::ifstream file(value, std::ios::binary);
  // ENOENT is the fallback for a failed open that left errno at 0.
  if (!file) readFailure(value, errno ? errno : ENOENT);
  return base64Of(readBounded(file, value, FILE_SECRET_LIMIT));
}

Text VaultWriteCommand::readSecretOrDefault(const std::optional<std::string>& value, VaultSecretType type,
                                            const Text& current) {
  if (!value) return current;
  if (value->empty()) return std::nullopt;
  return readSecret(*value, type);
}

void VaultWriteCommand::perform(const Uri& vaultAddress) {
  Text fileName = filename_;
  // Without --filename the last part of the path serves: docs/key.pem gives key.pem. Standard
  // input has no name and a path ending in a slash yields an empty one, so both leave it absent.
  if (!fileName && file_ && !file_->empty() && *file_ != STDIN) {
    std::string last = std::filesystem::path(*file_).filename().string();
    if (!last.empty()) fileName = last;
  }

  std::shared_ptr<VaultRecord> record;
  std::shared_ptr<VaultRecordSecrets> secrets;
  if (recordUuid_) {
    record = vaultClient().getRecord(vaultAddress, "uuid='" + recordUuid_->str() + "'");
    // Members whose option was left out keep the values the server sent, as the fetched record
    // itself is written back.
    if (name_) record->setName(name_);
    if (color_) record->setColor(color_);
    if (url_) record->setUrl(url_);
    if (username_) record->setUsername(username_);
    if (fileName) record->setFilename(fileName);
    if (warningPeriod_) record->setWarningPeriod(warningPeriod_);
    if (endDate_) record->setEndDate(endDate_);
    secrets = record->getAdditionalObjects(servicecontract::model::AdditionalObjectKeys::SECRET);
    // Writing the record back without them would remove every secret it holds.
    if (!secrets)
      throw IllegalStateException("The server sent the record " + recordUuid_->str() +
                                  " without its secrets; it is left unchanged.");
  } else {
    // The missing options are gathered first, so that one failure names them together.
    std::vector<std::string> missing;
    if (!name_) missing.emplace_back("--name");
    if (warningPeriod_ && !endDate_) missing.emplace_back("--enddate");
    if (!fileName && file_ && !file_->empty()) missing.emplace_back("--filename");
    if (!missing.empty()) throw parser::argumentsMissing(missing);
    record = std::make_shared<VaultRecord>();
    record->setName(name_);
    record->setColor(color_.value_or(VaultRecordColor::NONE));
    record->setUrl(url_);
    record->setUsername(username_);
    record->setFilename(fileName);
    record->setEndDate(endDate_);
    // An end date alone gets AT_EXPIRATION. Otherwise the option is taken as it is; a warning
    // period without an end date was refused above.
    record->setWarningPeriod(endDate_ && !warningPeriod_ ? VaultRecordWarningPeriod::AT_EXPIRATION : warningPeriod_);
    secrets = std::make_shared<VaultRecordSecrets>();
  }

  if (password_ || totp_ || file_ || comment_) {
    // The secrets are read only now, so a command that fails on a missing option or on fetching
    // the record has not consumed standard input.
    secrets->setPassword(readSecretOrDefault(password_, VaultSecretType::PASSWORD, secrets->getPassword()));
    secrets->setFile(readSecretOrDefault(file_, VaultSecretType::FILE, secrets->getFile()));
    secrets->setComment(readSecretOrDefault(comment_, VaultSecretType::COMMENT, secrets->getComment()));
    if (totp_) secrets->setTotpKey(readSecret(*totp_, VaultSecretType::TOTP));
    auto& additional = record->getAdditionalObjects();
    // The map of additional objects can be absent, and put needs one.
    if (!additional) additional.emplace();
    additional->put(*servicecontract::model::AdditionalObjectKeys::SECRET.name, norix::marshalling::AnyValue(secrets));
  } else if (!record->getLink(norix::restcontract::Link::SELF)) {
    // Reached when no secret option was given and the record has no self link, as one built above:
    // a new record needs at least one of the four. A fetched record with that link goes on with
    // its secrets unchanged.
    throw parser::argumentsMissing({"--password", "--totp", "--file", "--comment"});
  }
  // Has to follow the update of the secrets, because a filename is kept only beside a file secret.
  // With --record and an empty --file the name goes together with the file, even if --filename was
  // given.
  if (!secrets->getFile() || secrets->getFile()->empty()) record->setFilename(std::nullopt);

  auto stored = vaultClient().writeRecord(vaultAddress, record);
  // The UUID is the server's text, escaped like any other.
  print(stored, print::SimpleValuePrinter<std::shared_ptr<VaultRecord>>::of(
                    [](const std::shared_ptr<VaultRecord>& value) { return value->getUuid(); }));
}

}  // namespace orvane::cli::vault
