#include "cli/vault/VaultImportCommand.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/VaultRestClient.h"
#include "cli/vault/csv/VaultCsvImport.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::cli::vault {

void VaultImportCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--file", file_, "The CSV file to import.").require().existingReadableFile().once();
}

void VaultImportCommand::perform(const Uri& vaultAddress) {
  using norix::commons::IOException;
  using norix::commons::RuntimeException;

  // The whole file is read and checked first, and only the checked rows are written: a bad row anywhere
  // leaves the vault untouched, and a file that changes meanwhile cannot slip unchecked rows in.
  csv::ImportFile checked;
  {
    std::ifstream in(*file_, std::ios::binary);
    if (!in) {
      IOException cause(file_->string() + ": " + std::strerror(errno ? errno : ENOENT));
      throw RuntimeException("Error reading csv at line 0", std::make_exception_ptr(cause));
    }
    checked = csv::readImportFile(in);
  }
  // A long check must not leave the writes with a token that expired meanwhile.
  credentials().aquireAccessToken();
  for (const auto& row : checked.rows) {
    auto stored = vaultClient().writeRecord(vaultAddress, row.record);
    if (isVerbose())
      env().out() << "Line " << row.number << "/" << checked.rowCount << " ("
                  << norix::commons::ServerText(stored->getName()).shown() << ") -> "
                  << norix::commons::ServerText(stored->getUuid()).shown() << std::endl;
  }
}

}  // namespace orvane::cli::vault
