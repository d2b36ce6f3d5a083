#pragma once
// The credentials file "credentials.json" in the configuration directory: read once at the start of a run,
// written (or deleted) once at its end. The directory is owner-only, the file is owner-only from its first
// byte and replaced atomically, and a file that cannot be read is kept aside instead of being overwritten.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/ServiceAccess.h"
#include "cli/storage/StoredCredentials.h"

namespace orvane::cli::storage {

class StorageEngine : public ServiceAccess {
 public:
  static constexpr const char* FILE_NAME = "credentials.json";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

  // The configuration directory ("orvane.config", else ".orvane" in "user.home"), created with mode 0700
  // when missing; fails with IOException when it cannot be created.
  std::filesystem::path getStoragePath();

  // The stored sessions, or null when there is no usable file. Never fails.
  std::shared_ptr<StoredCredentials> readCredentials();

  // Replaces the file with the store; fails with RuntimeException carrying the I/O failure.
  void writeCredentials(const StoredCredentials& credentials);

  // Deletes the file; a missing file is no failure. Fails with RuntimeException carrying the I/O failure.
  void wipe();

 private:
  // Which file was read: a file written since (even one that reuses the inode) differs.
  struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    long changedSeconds;
    long changedNanos;
    bool operator==(const FileIdentity&) const = default;
  };
  // The file as it was read at the start of the run, when it was usable and owner-only.
  struct ReadFile {
    FileIdentity identity;
    std::string text;
  };
  // Moves an unreadable file found by readCredentials to "credentials.json.corrupt" before it is replaced.
  void keepUnreadable(const std::filesystem::path& file);

  std::optional<FileIdentity> unreadable_;
  // A write of the very same text over the very same file is skipped: most runs change no session, and
  // flushing an unchanged file to disk would cost them more than all their own work.
  std::optional<ReadFile> read_;
};

}  // namespace orvane::cli::storage
