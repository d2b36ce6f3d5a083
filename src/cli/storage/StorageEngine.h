#pragma once
// The credentials file "credentials.json" in the configuration directory: read once at the start of a run,
// and at its end changed by just what the run itself changed. The directory is owner-only, the file is
// owner-only from its first byte and replaced atomically, and a file that cannot be read is kept aside instead
// of being overwritten.
//
// Runs may overlap. The end of a run takes an exclusive lock on the configuration directory, reads the file
// as it is by then and applies this run's changes to it (sessions added, changed or removed, the active
// choice), so no run undoes what another one stored meanwhile.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cli/storage/StoredCredentials.h"

namespace orvane::cli::storage {

class StorageEngine {
 public:
  static constexpr const char* FILE_NAME = "credentials.json";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  // How long the end of a run waits for another run to finish its write.
  static constexpr std::chrono::milliseconds LOCK_WAIT{5000};

  // Where the configuration directory is, worked out anew for every read and write; fails with IOException
  // when it cannot be known.
  using Locator = std::function<std::filesystem::path()>;
  // Tells the user one line (without its line end).
  using Notice = std::function<void(const std::string&)>;

  StorageEngine(Locator locate, Notice notice) : locate_(std::move(locate)), notice_(std::move(notice)) {}

  // The configuration directory, created with mode 0700 when missing. Fails with IOException when it cannot
  // be created, and with IllegalStateException when an existing one can be written by other users or belongs
  // to another user (it is then left exactly as it is).
  std::filesystem::path getStoragePath();

  // The stored sessions, or null when there is no usable file. Fails only when the configuration directory
  // is refused or a directory stands in the file's place, so that nothing is read or written there.
  std::shared_ptr<StoredCredentials> readCredentials();

  // Applies what the run changed since readCredentials (every session it holds counts as added when nothing
  // was read) to the file as it is now. A session this run added takes another index when another run has
  // taken its own meanwhile; the session object then carries the index that was stored. An unchanged file is
  // left alone. Fails with RuntimeException carrying the I/O failure.
  void writeCredentials(StoredCredentials& credentials);

  // Removes every session that readCredentials found, and the file once no session is left in it. Fails with
  // RuntimeException carrying the I/O failure.
  void wipe();

 private:
  // A session as it was read: its text, to see whether the run changed it, and its key, to see whether the
  // file still holds the same session.
  struct ReadSession {
    std::string text;
    std::optional<std::string> uri;
    std::optional<std::string> clientId;
    std::optional<std::string> targetClientId;
    bool clientCredentialsGrant = false;
  };
  struct Baseline {
    std::map<std::int32_t, ReadSession> sessions;
    std::optional<std::int32_t> lastActive;
  };

  void commit(StoredCredentials* credentials);
  void remember(const StoredCredentials* store);
  bool sameSession(const StoredCredential& onDisk, std::int32_t key) const;
  void keepAside(const std::filesystem::path& file);

  Locator locate_;
  Notice notice_;
  Baseline baseline_;
};

}  // namespace orvane::cli::storage
