#include "cli/vault/VaultExportCommand.h"

#include <cerrno>
#include <cstring>

#include "cli/platform/DestinationFile.h"
#include "cli/rest/VaultRestClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::vault {

void VaultExportCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--file", file_, "Write the contents to the given file.").writableFile().once();
}

void VaultExportCommand::perform(const Uri& vaultAddress) {
  using norix::commons::IOException;
  using norix::commons::RuntimeException;

  Uri location = vaultClient().startExport(vaultAddress);
  try {
    if (file_) {
      // A regular file is replaced only once the whole export has arrived; a device or a FIFO gets the bytes
      // as they come.
      platform::DestinationFile destination(*file_);
      vaultClient().exportTo(location, [&](std::string_view bytes) { destination.write(bytes); });
      destination.commit();
      return;
    }
    std::ostream& out = env().out();
    vaultClient().exportTo(location, [&](std::string_view bytes) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // Stop downloading as soon as standard output is gone (a closed pipe, a full disk).
      if (!out) throw IOException(std::string("Error writing to standard output"));
    });
    out.flush();
    if (!out) throw IOException(std::string("Error writing to standard output"));
  } catch (const IOException& e) {
    throw RuntimeException(std::string(e.what()), std::current_exception());
  }
}

}  // namespace orvane::cli::vault
