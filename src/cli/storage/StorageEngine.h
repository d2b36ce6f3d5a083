#pragma once
// The credentials file "credentials.json" in the configuration directory: read once at the start of a run,
// and at its end changed by just what the run itself changed. The directory is owner-only, the file is
// owner-only from its first byte and replaced atomically, and a file that cannot be read is kept aside instead
// of being overwritten.
//
// Runs may overlap. The end of a run that has something to write takes an exclusive lock on the configuration
// directory, reads the file as it is by then and applies this run's changes to it (sessions added, changed or
// removed, the active choice), so no run undoes what another one stored meanwhile. The file has no member that
// tells a renewal from a new sign-in, so a session the run read is changed or removed only while the file still
// holds it exactly as read. A run that holds the lock also removes the temporary copies of the file (a name of
// their own) that a run killed in its commit left behind.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/storage/StoredCredentials.h"

namespace orvane::cli::storage {

class StorageEngine {
 public:
  static constexpr const char* FILE_NAME = "credentials.json";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  // While another process holds the lock, the end of a run says once that it waits, and gives up later.
  static constexpr std::chrono::milliseconds LOCK_NOTICE_AFTER{5000};
  static constexpr std::chrono::milliseconds LOCK_GIVE_UP_AFTER{60000};
  // Larger files are not read: nobody keeps that many sessions, and a device in the file's place never ends.
  static constexpr std::size_t MOST_FILE_BYTES = std::size_t{64} << 20;
  // Nor files of more sessions: what a run holds per session (its record, its text, its place in the merge)
  // would take more memory than a run may, in a file of tiny sessions under the byte limit. A file of ordinary
  // sessions reaches the byte limit at about 200,000.
  static constexpr std::size_t MOST_SESSIONS = 400000;
  // The credentials file's temporary copies are named "." FILE_NAME "." TEMPORARY_MARK and six letters or
  // digits: a name of its own, so that the copy a run killed in its commit left behind can be known and removed.
  static constexpr const char* TEMPORARY_MARK = "being-written-";

  // Where the configuration directory is, worked out anew for every read and write; fails with IOException
  // when it cannot be known.
  using Locator = std::function<std::filesystem::path()>;
  // Tells the user one line (without its line end).
  using Notice = std::function<void(const std::string&)>;

  StorageEngine(Locator locate, Notice notice) : locate_(std::move(locate)), notice_(std::move(notice)) {}

  void setLockWait(std::chrono::milliseconds noticeAfter, std::chrono::milliseconds giveUpAfter) {
    lockNoticeAfter_ = noticeAfter;
    lockGiveUpAfter_ = giveUpAfter;
  }

  // The run signed this session in (a new one or one it read): the end of the run never loses it.
  void markSignedIn(const StoredCredential& session) { signedIn_.insert(&session); }
  // The run locked this session's vault: the end of the run drops the vault session of whatever session the
  // file then holds under its key.
  void markVaultLocked(const StoredCredential& session) { vaultLocked_.insert(&session); }

  // The configuration directory, created with mode 0700 when missing. Fails with IOException when it cannot
  // be created, and with IllegalStateException when an existing one can be written by other users or belongs
  // to another user (it is then left exactly as it is).
  std::filesystem::path getStoragePath();

  // The stored sessions, or null when there is no usable file. Fails only when the configuration directory
  // is refused or a directory stands in the file's place, so that nothing is read or written there.
  std::shared_ptr<StoredCredentials> readCredentials();

  // Applies what the run changed since readCredentials (every session it holds counts as added when nothing
  // was read) to the file as it is now, and leaves every session under its index. A session this run added
  // takes another index when another run has taken its own meanwhile; the session object then carries the
  // index that was stored. A file that already holds what would be written is left alone, without waiting for
  // the lock. Fails with RuntimeException carrying the I/O failure, and with RuntimeException after the write
  // when a session this run logged out was changed by another run meanwhile (it is then kept).
  void writeCredentials(StoredCredentials& credentials);

  // Removes every session that readCredentials found, and the file once no session is left in it. Fails as
  // writeCredentials does.
  void wipe();

 private:
  // The sessions of the file in its order: each one's key, index member and text in the program's form (all
  // texts one after another in one buffer, which costs less per session than a text of its own).
  struct FileSessions {
    struct Item {
      std::int32_t key;
      std::int32_t index;
      std::size_t offset;  // of its text in `texts`
      std::size_t length;
    };
    std::string texts;
    std::vector<Item> items;
    std::optional<std::int32_t> lastActive;
    std::string_view textOf(const Item& item) const { return std::string_view(texts).substr(item.offset, item.length); }
  };
  // What the run read (or last wrote): the file's text byte for byte, so that a file that still holds it is
  // not read a second time, and its sessions with the run's object of each (null for one the run never held).
  struct Baseline {
    std::optional<std::string> fileText;
    FileSessions sessions;
    std::vector<std::shared_ptr<StoredCredential>> objects;
  };
  struct Merged;
  class Merge;

  static FileSessions sessionsOf(const StoredCredentials* store);
  void commit(StoredCredentials* credentials);
  void remember(const StoredCredentials* store, std::string fileText);
  void remember(Merged&& merged);
  void forget();
  void keepAside(const std::filesystem::path& file);

  Locator locate_;
  Notice notice_;
  Baseline baseline_;
  std::set<const StoredCredential*> signedIn_;
  std::set<const StoredCredential*> vaultLocked_;
  std::chrono::milliseconds lockNoticeAfter_ = LOCK_NOTICE_AFTER;
  std::chrono::milliseconds lockGiveUpAfter_ = LOCK_GIVE_UP_AFTER;
};

}  // namespace orvane::cli::storage
