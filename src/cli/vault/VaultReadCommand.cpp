#include "cli/vault/VaultReadCommand.h"

#include "cli/print/SimpleValuePrinter.h"
#include "cli/print/VaultRecordPrinter.h"
#include "cli/rest/VaultRestClient.h"
#include "norix/commons/Exceptions.h"
#include "servicecontract/model/AdditionalObjectKeys.h"

namespace orvane::cli::vault {

void VaultReadCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to read (UUID).").oneOf("query").exactLength(36).once();
  options.value("--query", query_, "A query for the record to read.").oneOf("query").once();
  options.enumeration("--type", type_, "The type of secret to display.").once();
}

void VaultReadCommand::perform(const Uri& vaultAddress) {
  using servicecontract::model::vault::VaultSecretType;
  const std::string query = recordUuid_ ? "uuid='" + recordUuid_->str() + "'" : query_.value_or("");
  auto record = vaultClient().getRecord(vaultAddress, query);

  // A record with a single kind of secret always shows that one.
  std::optional<VaultSecretType> type = type_;
  if (const auto& types = record->getTypes(); types && types->size() == 1) type = *types->begin();

  if (isDetailOutput()) {
    print(print::VaultRecordList{record}, print::VaultRecordPrinter(false));
    return;
  }
  if (!type || isJsonOutput()) {
    print(record, print::VaultRecordSecretPrinter());
    return;
  }
  // An empty answer would pass for the secret in a script: asking for a kind the record does not hold fails.
  if (const auto& types = record->getTypes(); types && !types->contains(*type))
    throw norix::commons::IllegalArgumentException("The record holds no secret of type " +
                                                   std::string(norix::marshalling::enumName(*type)) + ".");
  auto secrets = record->getAdditionalObjects(servicecontract::model::AdditionalObjectKeys::SECRET);
  if (!secrets)
    throw norix::commons::IllegalStateException(std::string("The server sent the record without its secrets."));
  const norix::marshalling::Text& value = secrets->get(type);
  if (isPlainOutput() && *type == VaultSecretType::FILE) {
    // The file itself, byte for byte, so that it can be redirected into a file.
    if (value) {
      std::vector<std::uint8_t> bytes = norix::marshalling::base64Decode(*value);
      std::ostream& out = env().out();
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      if (!out) {
        norix::commons::IOException cause(std::string("Error writing to standard output"));
        throw norix::commons::RuntimeException(std::string(cause.what()), std::make_exception_ptr(cause));
      }
    }
    return;
  }
  // The secret is the command's result: shown exact.
  print(value, print::SimpleValuePrinter<norix::marshalling::Text>::ofExact(
                   [](const norix::marshalling::Text& text) { return text; }));
}

}  // namespace orvane::cli::vault
