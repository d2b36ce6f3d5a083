#include "cli/vault/VaultExportCommand.h"

#include <cerrno>
#include <cstring>
#include <optional>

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

  // Made before the export starts: a path that names a closed descriptor fails before anything is asked of the
  // server, and a failure before the first byte lets a FIFO's waiting reader go (both DestinationFile's).
  std::optional<platform::DestinationFile> destination;
  if (file_) {
    destination.emplace(*file_);
    try {
      destination->checkNotAClosedDescriptor();
    } catch (const IOException& e) {
      throw RuntimeException(std::string(e.what()), std::current_exception());
    }
  }
  Uri location = vaultClient().startExport(vaultAddress);
  try {
    if (destination) {
      // A regular file is replaced only once the whole export has arrived; a device or a FIFO gets the bytes
      // as they come.
      vaultClient().exportTo(location, [&](std::string_view bytes) { destination->write(bytes); });
      destination->commit();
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
