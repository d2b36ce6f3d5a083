#include "cli/storage/StorageEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/platform/ReplacingFile.h"
#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli::storage {

using norix::commons::IllegalStateException;
using norix::commons::IOException;
using norix::commons::RuntimeException;
using norix::marshalling::ObjectMapper;

namespace {

// More copies of unreadable files than anyone keeps; past them the file is left as it is and the write fails.
constexpr int kMostKeptCopies = 100000;

IOException systemFailure(const std::filesystem::path& path, int error) {
  return IOException(path.string() + ": " + std::strerror(error));
}

RuntimeException writeFailure(const std::filesystem::path& file, std::exception_ptr cause) {
  return RuntimeException("Cannot write the credentials file " + file.string(), std::move(cause));
}

IllegalStateException directoryInPlace(const std::filesystem::path& file) {
  return IllegalStateException("The credentials file " + file.string() +
                               " is a directory; nothing was read or written. Move it out of the way.");
}

struct FileDescriptor {
  int fd = -1;
  FileDescriptor() = default;
  explicit FileDescriptor(int f) : fd(f) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Creates the directory and its missing parents; every directory created here is owner-only whatever the
// umask. Existing ones are left as they are.
void createDirectories(const std::filesystem::path& dir) {
  std::filesystem::path current;
  for (const auto& part : dir) {
    current /= part;
    if (::mkdir(current.c_str(), 0700) == 0) {
      if (::chmod(current.c_str(), 0700) != 0) throw systemFailure(current, errno);
      continue;
    }
    int error = errno;
    struct stat info {};
    if (error == EEXIST && ::stat(current.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (error == EEXIST) error = ENOTDIR;
    throw systemFailure(current, error);
  }
}

// The directory (after following links) must be its owner's alone: another user could swap the file for one
// of theirs, or read whatever the program would write there.
void checkDirectory(const std::filesystem::path& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) throw systemFailure(dir, errno);
  if (info.st_uid != ::geteuid())
    throw IllegalStateException("The configuration directory " + dir.string() +
                                " belongs to another user; it is not used.");
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw IllegalStateException("The configuration directory " + dir.string() +
                                " can be written by other users; it is not used. Make it writable by its owner "
                                "only.");
}

void refuseDirectoryInPlace(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) throw directoryInPlace(file);
}

// At most `most` + 1 bytes, so that a caller sees the file is too large without reading all of it.
std::string readAll(int fd, const std::filesystem::path& file, std::size_t most, std::size_t expected) {
  std::string text;
  text.reserve(expected + 1);  // a growing text would hold up to twice the file for a while
  char buffer[8192];
  while (text.size() <= most) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, most + 1 - text.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw systemFailure(file, errno);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// The sessions a store's text holds, counted without reading them: the members of the objects one level below
// the top (the "credentials" member's). A text that is no store fails its reading anyway.
std::size_t countSessions(std::string_view text) {
  std::size_t count = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ':' && depth == 2) {
      ++count;
    }
  }
  return count;
}

// The store a file's text holds, with null sessions dropped; null for a JSON null. Fails when the text is not
// a valid store, or holds more sessions than a run takes.
std::shared_ptr<StoredCredentials> parse(const std::string& text) {
  if (countSessions(text) > StorageEngine::MOST_SESSIONS)
    throw IOException("more than " + std::to_string(StorageEngine::MOST_SESSIONS) + " sessions");
  auto store = ObjectMapper::readValue<std::shared_ptr<StoredCredentials>>(text);
  if (!store) return nullptr;
  auto& sessions = store->getCredentials();
  if (!sessions) sessions.emplace();
  CredentialMap kept;
  for (auto& [index, session] : *sessions)
    if (session) kept.put(index, session);
  sessions = std::move(kept);
  return store;
}

// The file as the end of a run finds it, under the lock: its text, read but not yet parsed.
struct OnDisk {
  bool present = false;
  bool unreadable = false;  // holds something that is not a store: kept aside before it is replaced
  bool ownerOnlyFile = false;
  std::string text;
};

// Reads nothing but a regular file (through any links) of a bounded size, and never blocks on what stands in
// its place: a FIFO, a device or an endless file counts as unreadable, and is kept aside before a write.
OnDisk load(const std::filesystem::path& file) {
  OnDisk disk;
  struct stat link {};
  if (::lstat(file.c_str(), &link) != 0) {
    if (errno == ENOENT) return disk;
    throw systemFailure(file, errno);
  }
  disk.present = true;
  refuseDirectoryInPlace(file);
  struct stat target {};
  if (::stat(file.c_str(), &target) != 0) {
    disk.unreadable = errno != ENOENT;  // a link to nowhere holds nothing to keep
    return disk;
  }
  // Not even opened otherwise: opening a device may already do something.
  if (!S_ISREG(target.st_mode) || static_cast<std::uintmax_t>(target.st_size) > StorageEngine::MOST_FILE_BYTES) {
    disk.unreadable = true;
    return disk;
  }
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.fd < 0) {
    disk.unreadable = errno != ENOENT;
    return disk;
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) throw systemFailure(file, errno);
  if (!S_ISREG(info.st_mode)) {  // swapped since the look
    disk.unreadable = true;
    return disk;
  }
  disk.ownerOnlyFile = S_ISREG(link.st_mode) && (info.st_mode & 07777) == 0600;
  try {
    disk.text = readAll(in.fd, file, StorageEngine::MOST_FILE_BYTES,
                        std::min(static_cast<std::size_t>(info.st_size), StorageEngine::MOST_FILE_BYTES));
    if (disk.text.size() > StorageEngine::MOST_FILE_BYTES) {
      disk.unreadable = true;
      disk.ownerOnlyFile = false;
      disk.text = std::string();
    }
  } catch (const std::exception&) {
    disk.unreadable = true;
  }
  return disk;
}

// The store of the file's text; null for an empty file (it holds nothing that could be lost) and for a JSON
// null. A text that is no store counts as unreadable.
std::shared_ptr<StoredCredentials> storeOf(OnDisk& disk) {
  if (disk.unreadable || disk.text.empty()) return nullptr;
  try {
    return parse(disk.text);
  } catch (const std::exception&) {
    disk.unreadable = true;
    return nullptr;
  }
}

std::string describe(std::chrono::milliseconds wait) {
  if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " seconds";
  return std::to_string(wait.count()) + " milliseconds";
}

// The end of a run holds this while it reads and replaces the file. The lock is on the directory itself, so
// no lock file ever appears beside the credentials.
class DirectoryLock {
 public:
  DirectoryLock(const std::filesystem::path& dir, std::chrono::milliseconds noticeAfter,
                std::chrono::milliseconds giveUpAfter, const StorageEngine::Notice& notice)
      : dir_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (dir_.fd < 0) throw systemFailure(dir, errno);
    auto started = std::chrono::steady_clock::now();
    bool told = false;
    for (;;) {
      if (::flock(dir_.fd, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
      }
      int error = errno;
      if (error == EINTR) continue;
      // A file system without locks: the write goes ahead as it would without other runs.
      if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) return;
      if (error != EWOULDBLOCK) throw systemFailure(dir, error);
      auto waited = std::chrono::steady_clock::now() - started;
      if (waited >= giveUpAfter)
        throw IOException(dir.string() + ": another process has held its lock for " + describe(giveUpAfter) +
                          "; nothing was written");
      if (!told && waited >= noticeAfter) {
        told = true;
        notice("Waiting for the lock on the configuration directory " + dir.string() +
               ", which another process holds, to write the credentials file");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Whether this process holds the lock now (not so on a file system without locks).
  bool held() const { return held_; }

 private:
  FileDescriptor dir_;  // closing it releases the lock
  bool held_ = false;
};

// Removes the temporary copies of the credentials file that a run killed in its commit left in the directory:
// regular files named exactly as this program names them, nothing else. Only a run holding the lock may, since
// no other run is in its commit then.
void removeLeftovers(const std::filesystem::path& dir) {
  const std::string prefix = std::string(".") + StorageEngine::FILE_NAME + "." + StorageEngine::TEMPORARY_MARK;
  auto isLeftover = [&](std::string_view name) {
    if (name.size() != prefix.size() + platform::ReplacingFile::SUFFIX_LENGTH ||
        name.substr(0, prefix.size()) != prefix)
      return false;
    for (char c : name.substr(prefix.size()))
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
  };
  FileDescriptor at(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (at.fd < 0) return;  // the write that follows reports what is wrong with the directory
  int listed = ::dup(at.fd);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (!entries) {
    ::close(listed);
    return;
  }
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(entries))
    if (isLeftover(entry->d_name)) found.emplace_back(entry->d_name);
  ::closedir(entries);
  for (const auto& name : found) {
    struct stat info {};
    if (::fstatat(at.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      ::unlinkat(at.fd, name.c_str(), 0);
  }
}

}  // namespace

std::filesystem::path StorageEngine::getStoragePath() {
  std::filesystem::path dir = locate_();
  createDirectories(dir);
  checkDirectory(dir);
  return dir;
}

std::shared_ptr<StoredCredentials> StorageEngine::readCredentials() {
  forget();
  std::filesystem::path file;
  try {
    file = getStoragePath() / FILE_NAME;
  } catch (const IOException&) {
    return nullptr;  // the end of the run reports it
  }
  refuseDirectoryInPlace(file);
  try {
    OnDisk disk = load(file);
    auto store = storeOf(disk);
    if (!disk.unreadable) remember(store.get(), std::move(disk.text));
    return store;  // null when unreadable: kept aside at the end of the run
  } catch (const IllegalStateException&) {
    throw;
  } catch (const std::exception&) {
    forget();
    return nullptr;
  }
}

void StorageEngine::forget() {
  baseline_ = Baseline{};
  signedIn_.clear();
  vaultLocked_.clear();
}

// Each session's key, index member and text in the program's form, in the file's order.
StorageEngine::FileSessions StorageEngine::sessionsOf(const StoredCredentials* store) {
  FileSessions found;
  if (!store) return found;
  found.lastActive = store->getLastActive();
  if (!store->getCredentials()) return found;
  found.items.reserve(store->getCredentials()->size());
  for (const auto& [key, session] : *store->getCredentials()) {
    std::size_t start = found.texts.size();
    found.texts += ObjectMapper::writeValueAsString(*session);
    found.items.push_back(FileSessions::Item{key, session->getIndex(), start, found.texts.size() - start});
  }
  return found;
}

void StorageEngine::remember(const StoredCredentials* store, std::string fileText) {
  forget();
  baseline_.fileText = std::move(fileText);
  baseline_.sessions = sessionsOf(store);
  if (!store || !store->getCredentials()) return;
  baseline_.objects.reserve(store->getCredentials()->size());
  for (const auto& [key, session] : *store->getCredentials()) baseline_.objects.push_back(session);
}

void StorageEngine::keepAside(const std::filesystem::path& file) {
  for (int copy = 0; copy < kMostKeptCopies; ++copy) {
    std::filesystem::path kept = file;
    kept += CORRUPT_SUFFIX;
    if (copy > 0) kept += "." + std::to_string(copy);
    // Never over an earlier copy: it may be the only record of someone's sessions.
    if (platform::renameIfFree(file, kept) != 0) {
      if (errno == EEXIST) continue;
      throw systemFailure(kept, errno);
    }
    ::fchmodat(AT_FDCWD, kept.c_str(), 0600, AT_SYMLINK_NOFOLLOW);
    notice_("The credentials file " + file.string() + " could not be read; it was kept as " + kept.string());
    return;
  }
  throw IOException(file.string() + ": no free name to keep the unreadable file under");
}

// The file as this run leaves it: its text, and where each session's text stands in it.
struct StorageEngine::Merged {
  struct Stored {
    FileSessions::Item item;
    std::shared_ptr<StoredCredential> origin;  // the run's object it stands for, if any
  };
  bool empty = true;  // of sessions
  std::string text;
  std::vector<Stored> sessions;
  std::optional<std::int32_t> lastActive;
  std::vector<std::int32_t> changedMeanwhile;  // sessions this run logged out that another run changed
};

namespace {

bool sameParty(const StoredCredential& a, const StoredCredential& b) {
  return a.getUri() == b.getUri() && a.getClientId() == b.getClientId() &&
         a.getTargetClientId() == b.getTargetClientId() && a.isClientCredentialsGrant() == b.isClientCredentialsGrant();
}

std::shared_ptr<StoredCredential> copyOf(const StoredCredential& session) {
  return std::make_shared<StoredCredential>(session);
}

// The indexes the file's sessions use, keys and index members alike, counted, for the index of a new session:
// one above the highest in use (1 for none), or where that would overflow the lowest positive one not in use.
class IndexSpace {
 public:
  bool used(std::int32_t index) const { return uses_.count(index) != 0; }
  void use(std::int32_t index) {
    if (++uses_[index] == 1 && index > highest_) highest_ = index;
  }
  void release(std::int32_t index) {
    auto at = uses_.find(index);
    if (at == uses_.end() || --at->second > 0) return;
    uses_.erase(at);
    if (index == highest_) stale_ = true;
    if (index > 0 && index < lowestFree_) lowestFree_ = index;
  }
  std::int32_t next() {
    if (stale_) {
      highest_ = 0;
      for (const auto& [index, count] : uses_) highest_ = std::max(highest_, index);
      stale_ = false;
    }
    if (highest_ < std::numeric_limits<std::int32_t>::max()) return highest_ + 1;
    // Every index below the cursor is in use: the cursor only goes back where one was released.
    while (lowestFree_ < std::numeric_limits<std::int32_t>::max() && used(lowestFree_)) ++lowestFree_;
    return lowestFree_;
  }

 private:
  std::unordered_map<std::int32_t, std::int32_t> uses_;
  std::int32_t highest_ = 0;
  bool stale_ = false;
  std::int32_t lowestFree_ = 1;
};

}  // namespace

// Applies what this run changed since it read the file to the file as found now. One entry per session of the
// file, looked up by key, by the run's object and by text in hashed tables, so the merge costs time linear in
// the sessions, hand-edited clashes of keys and indexes included. Its steps: match each session the run read
// with the file's (under its key, or moved by another run: the same text), apply the run's change to it; add
// the sessions the run created; follow the run's active choice; move every session to its index; write.
class StorageEngine::Merge {
 public:
  Merge(const StorageEngine& engine, const FileSessions& found, const StoredCredentials* view)
      : read_(engine.baseline_), signedIn_(engine.signedIn_), vaultLocked_(engine.vaultLocked_), view_(view) {
    entries_.reserve(found.items.size());
    for (const auto& item : found.items) {
      entries_.push_back(Entry{item.key, item.index, found.textOf(item), nullptr, nullptr, Done::Nothing, false});
      byKey_.emplace(item.key, entries_.size() - 1);
      space_.use(item.key);
      space_.use(item.index);
    }
    activeKey_ = found.lastActive;
    if (activeKey_) active_ = entryAt(*activeKey_);
    for (const auto& object : read_.objects)
      if (object) readObjects_.insert(object.get());
    if (view_ && view_->getCredentials()) {
      for (const auto& [key, session] : *view_->getCredentials()) inView_.insert(session.get());
      if (view_->getLastActive())
        if (const auto* chosen = view_->getCredentials()->get(*view_->getLastActive())) viewActive_ = *chosen;
    }
    if (read_.sessions.lastActive)
      for (std::size_t i = 0; i < read_.sessions.items.size() && !readActive_; ++i)
        if (read_.sessions.items[i].key == *read_.sessions.lastActive) readActive_ = read_.objects[i];
  }

  Merged run() {
    matchReadSessions();
    addNewSessions();
    followActiveChoice();
    moveToIndexes();
    return write();
  }

 private:
  enum class Done { Nothing, Changed, Added, Removed };  // what this run did to a session of the file
  struct Entry {
    std::int32_t key;
    std::int32_t index;                         // its index member
    std::string_view text;                      // as the file holds it; empty for one this run adds
    std::shared_ptr<StoredCredential> session;  // what is written instead of the text, where this run changes it
    std::shared_ptr<StoredCredential> origin;   // the run's object it stands for, if any
    Done done;
    bool claimed;  // found as read for a session this run read
  };
  // The file's sessions of one text, in the file's order, from the first that may still be found as read.
  struct SameText {
    std::vector<std::size_t> entries;
    std::size_t next = 0;
  };

  bool live(std::size_t at) const { return entries_[at].done != Done::Removed; }

  std::optional<std::size_t> entryAt(std::int32_t key) const {
    auto at = byKey_.find(key);
    if (at == byKey_.end()) return std::nullopt;
    return at->second;
  }

  // The session of an entry as a record: the run's version of it, or read from the file's text (which is the
  // program's own form of a session, and reads).
  std::shared_ptr<StoredCredential> sessionOf(std::size_t at) const {
    if (entries_[at].session) return entries_[at].session;
    return ObjectMapper::readValue<std::shared_ptr<StoredCredential>>(entries_[at].text);
  }

  void replace(std::size_t at, std::shared_ptr<StoredCredential> session) {
    Entry& entry = entries_[at];
    space_.release(entry.index);
    entry.index = session->getIndex();
    space_.use(entry.index);
    entry.session = std::move(session);
    if (entry.done == Done::Nothing) entry.done = Done::Changed;
  }

  void remove(std::size_t at) {
    Entry& entry = entries_[at];
    entry.done = Done::Removed;
    byKey_.erase(entry.key);
    space_.release(entry.key);
    space_.release(entry.index);
    if (active_ == at) {
      active_.reset();
      activeKey_.reset();
    }
  }

  std::size_t add(std::int32_t key, const std::shared_ptr<StoredCredential>& origin) {
    auto session = copyOf(*origin);  // nothing is applied to the run's objects until written
    session->setIndex(key);
    entries_.push_back(Entry{key, key, std::string_view(), std::move(session), origin, Done::Added, true});
    byKey_.emplace(key, entries_.size() - 1);
    space_.use(key);
    space_.use(key);
    return entries_.size() - 1;
  }

  // The file holds the session as read: under its key, or moved by another run, the same text. Each entry of
  // the file stands for one session read at most.
  std::optional<std::size_t> findAsRead(std::int32_t key, std::string_view text) {
    if (auto at = entryAt(key); at && entries_[*at].text == text && !entries_[*at].claimed) return at;
    if (!byText_) {
      byText_.emplace();
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].done != Done::Added) (*byText_)[entries_[i].text].entries.push_back(i);
    }
    auto same = byText_->find(text);
    if (same == byText_->end()) return std::nullopt;
    auto& [found, next] = same->second;
    // Entries once passed over never become eligible again.
    while (next < found.size() && (!live(found[next]) || entries_[found[next]].claimed || entries_[found[next]].origin))
      ++next;
    if (next == found.size()) return std::nullopt;
    return found[next];
  }

  void matchReadSessions() {
    // In the order of their keys, so that a clash of texts is settled the same way whatever the file's order.
    std::vector<std::size_t> order(read_.sessions.items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return read_.sessions.items[a].key < read_.sessions.items[b].key; });
    for (std::size_t r : order) {
      const auto& object = read_.objects[r];
      if (!object) continue;  // another run's session, which this run never held
      const auto& item = read_.sessions.items[r];
      std::string_view text = read_.sessions.textOf(item);
      std::optional<std::size_t> asRead = findAsRead(item.key, text);
      if (asRead) entries_[*asRead].claimed = true;
      std::optional<std::size_t> at = entryAt(item.key);
      if (!inView_.count(object.get())) {  // logged out
        if (asRead)
          remove(*asRead);
        else if (at && sameParty(*sessionOf(*at), *object))
          changedMeanwhile_.push_back(item.key);
        continue;
      }
      bool changed = ObjectMapper::writeValueAsString(*object) != text;
      if (changed && asRead) {
        replace(*asRead, copyOf(*object));
        entries_[*asRead].origin = object;
        placed_[object.get()] = *asRead;
        continue;
      }
      if (changed && signedIn_.count(object.get())) {
        // A sign-in is never lost: it stands beside what another run stored meanwhile.
        placed_[object.get()] = add(space_.next(), object);
        continue;
      }
      if (asRead) {
        entries_[*asRead].origin = object;
        placed_[object.get()] = *asRead;
        continue;
      }
      if (!at) continue;
      auto theirs = sessionOf(*at);
      // Dropping a vault session is always safe, whatever the other run changed: also one that another run
      // unlocked meanwhile, when this run read it locked already.
      if (vaultLocked_.count(object.get()) && theirs->getVaultSession()) {
        auto locked = copyOf(*theirs);
        locked->setVaultSession(std::nullopt);
        replace(*at, std::move(locked));
      }
      // The file's version of it, where another run changed it meanwhile: that is where an active choice of
      // it goes.
      if (sameParty(*theirs, *object)) placed_[object.get()] = *at;
    }
  }

  // Added by this run: under its own index unless another run has taken it meanwhile.
  void addNewSessions() {
    if (!view_ || !view_->getCredentials()) return;
    for (const auto& [key, session] : *view_->getCredentials()) {
      if (placed_.count(session.get()) || readObjects_.count(session.get())) continue;
      placed_[session.get()] = add(space_.used(key) ? space_.next() : key, session);
    }
  }

  // This run's active choice, where it made one (a sign-in is one). Leaving none active gives way to another
  // run's choice made meanwhile.
  void followActiveChoice() {
    if (!view_) return;
    bool chosen = viewActive_ != readActive_ || (viewActive_ && signedIn_.count(viewActive_.get()));
    // Logging out the active session is no choice of its own: its removal, where it was made, left none.
    bool loggedOutActive = readActive_ && !inView_.count(readActive_.get());
    if (chosen && !viewActive_) {
      if (!loggedOutActive && activeKey_ == read_.sessions.lastActive) {
        active_.reset();
        activeKey_.reset();
      }
    } else if (chosen) {
      auto at = placed_.find(viewActive_.get());
      if (at != placed_.end() && live(at->second)) active_ = at->second;
    }
  }

  // Every session under its index, once: one read under another key moves to its index when that is free,
  // else it gets a new one. One without an index member (0) keeps its key as its index.
  void moveToIndexes() {
    std::unordered_set<std::int32_t> keys;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (live(i) && entries_[i].key == entries_[i].index) keys.insert(entries_[i].key);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!live(i) || entries_[i].key == entries_[i].index) continue;
      std::int32_t index = entries_[i].index == 0 ? entries_[i].key : entries_[i].index;
      if (keys.count(index)) index = space_.next();
      if (entries_[i].index != index) {
        auto moved = copyOf(*sessionOf(i));
        moved->setIndex(index);
        replace(i, std::move(moved));
      }
      space_.release(entries_[i].key);
      space_.use(index);
      entries_[i].key = index;
      keys.insert(index);
    }
  }

  // The file's text: the program's compact form of the store, each session as the file holds it unless this
  // run changed it.
  Merged write() {
    Merged merged;
    merged.changedMeanwhile = std::move(changedMeanwhile_);
    merged.lastActive = active_ ? std::optional<std::int32_t>(entries_[*active_].key) : activeKey_;
    std::string& text = merged.text;
    text = "{";
    if (merged.lastActive) text += "\"lastActive\":" + std::to_string(*merged.lastActive) + ",";
    text += "\"credentials\":{";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!live(i)) continue;
      const Entry& entry = entries_[i];
      if (!merged.empty) text += ',';
      merged.empty = false;
      text += '"' + std::to_string(entry.key) + "\":";
      std::size_t start = text.size();
      if (entry.session)
        text += ObjectMapper::writeValueAsString(*entry.session);
      else
        text += entry.text;
      merged.sessions.push_back(
          Merged::Stored{FileSessions::Item{entry.key, entry.index, start, text.size() - start}, entry.origin});
    }
    text += "}}";
    return merged;
  }

  const Baseline& read_;
  const std::set<const StoredCredential*>& signedIn_;
  const std::set<const StoredCredential*>& vaultLocked_;
  const StoredCredentials* view_;

  std::vector<Entry> entries_;
  std::unordered_map<std::int32_t, std::size_t> byKey_;                   // of the entries still in the file
  std::optional<std::unordered_map<std::string_view, SameText>> byText_;  // made where first needed
  IndexSpace space_;
  // The active session is followed as an entry, since entries may move to other keys.
  std::optional<std::size_t> active_;
  std::optional<std::int32_t> activeKey_;

  std::unordered_set<const StoredCredential*> readObjects_;
  std::unordered_set<const StoredCredential*> inView_;
  std::shared_ptr<StoredCredential> viewActive_;
  std::shared_ptr<StoredCredential> readActive_;
  std::unordered_map<const StoredCredential*, std::size_t> placed_;  // where each of the run's objects ended up
  std::vector<std::int32_t> changedMeanwhile_;
};

void StorageEngine::remember(Merged&& merged) {
  forget();
  FileSessions& read = baseline_.sessions;
  read.lastActive = merged.lastActive;
  read.items.reserve(merged.sessions.size());
  baseline_.objects.reserve(merged.sessions.size());
  for (auto& stored : merged.sessions) {
    // The run's own object now carries the index it was stored under.
    if (stored.origin) stored.origin->setIndex(stored.item.key);
    read.items.push_back(stored.item);
    baseline_.objects.push_back(std::move(stored.origin));
  }
  // The texts of the sessions are those of the file as written.
  read.texts = merged.text;
  baseline_.fileText = std::move(merged.text);
}

void StorageEngine::writeCredentials(StoredCredentials& credentials) { commit(&credentials); }

void StorageEngine::wipe() { commit(nullptr); }

void StorageEngine::commit(StoredCredentials* view) {
  std::filesystem::path file = FILE_NAME;
  std::vector<std::int32_t> changedMeanwhile;
  try {
    std::filesystem::path dir = getStoragePath();
    file = dir / FILE_NAME;
    // The sessions the file holds: those read already where it still holds the text read.
    FileSessions parsed;
    auto sessionsIn = [&](OnDisk& disk) -> const FileSessions* {
      if (!disk.unreadable && baseline_.fileText && disk.text == *baseline_.fileText) return &baseline_.sessions;
      auto store = storeOf(disk);
      if (disk.unreadable) return nullptr;
      parsed = sessionsOf(store.get());
      return &parsed;
    };
    // A wipe that leaves no session leaves no file.
    auto removes = [&](const Merged& merged) { return !view && merged.empty; };
    // A file that already holds what this run would write, owner-only, is left alone: flushing it to disk
    // again would cost most runs more than all their work.
    auto holds = [&](const OnDisk& disk, const Merged& merged) {
      return !removes(merged) && disk.ownerOnlyFile && !disk.unreadable && disk.text == merged.text;
    };

    // Most runs change nothing: they neither wait for another run nor touch the file.
    {
      OnDisk disk = load(file);
      if (disk.ownerOnlyFile && !disk.unreadable) {
        if (const FileSessions* found = sessionsIn(disk)) {
          Merged merged = Merge(*this, *found, view).run();
          if (merged.changedMeanwhile.empty() && holds(disk, merged)) {
            remember(std::move(merged));
            return;
          }
        }
      }
    }

    DirectoryLock lock(dir, lockNoticeAfter_, lockGiveUpAfter_, notice_);
    if (lock.held()) removeLeftovers(dir);
    OnDisk disk = load(file);
    const FileSessions* found = disk.unreadable ? nullptr : sessionsIn(disk);
    if (!found) {
      keepAside(file);
      disk = OnDisk{};
      parsed = FileSessions{};
      found = &parsed;
    }
    Merged merged = Merge(*this, *found, view).run();
    changedMeanwhile = merged.changedMeanwhile;
    if (removes(merged)) {
      if (disk.present && ::unlink(file.c_str()) != 0 && errno != ENOENT) throw systemFailure(file, errno);
      forget();
    } else {
      if (!holds(disk, merged)) {
        platform::ReplacingFile out(file, platform::ReplacingFile::Temporary::UnnamedWherePossible, TEMPORARY_MARK);
        out.write(merged.text);
        out.commit();
      }
      remember(std::move(merged));
    }
  } catch (const std::exception&) {
    throw writeFailure(file, std::current_exception());
  }
  if (changedMeanwhile.empty()) return;
  std::string sessions;
  for (std::size_t i = 0; i < changedMeanwhile.size(); ++i)
    sessions += (i == 0 ? "" : i + 1 == changedMeanwhile.size() ? " and " : ", ") + std::to_string(changedMeanwhile[i]);
  bool one = changedMeanwhile.size() == 1;
  throw RuntimeException(
      "Not every session was logged out of the credentials file " + file.string(),
      std::make_exception_ptr(IllegalStateException(
          std::string(one ? "Session " : "Sessions ") + sessions + (one ? " was" : " were") +
          " changed by another run meanwhile and " + (one ? "was" : "were") + " not logged out; log out again.")));
}

}  // namespace orvane::cli::storage
