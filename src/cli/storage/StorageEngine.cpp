#include "cli/storage/StorageEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>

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
std::string readAll(int fd, const std::filesystem::path& file, std::size_t most) {
  std::string text;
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

// The store a file's text holds, with null sessions dropped; null for a JSON null. Fails when the text is not
// a valid store.
std::shared_ptr<StoredCredentials> parse(const std::string& text) {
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

// The file as the end of a run finds it, under the lock.
struct OnDisk {
  bool present = false;
  bool unreadable = false;  // holds something that is not a store: kept aside before it is replaced
  bool ownerOnlyFile = false;
  std::string text;
  std::shared_ptr<StoredCredentials> store;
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
    disk.text = readAll(in.fd, file, StorageEngine::MOST_FILE_BYTES);
    if (disk.text.size() > StorageEngine::MOST_FILE_BYTES) {
      disk.unreadable = true;
      disk.ownerOnlyFile = false;
      disk.text.clear();
    } else if (!disk.text.empty()) {
      disk.store = parse(disk.text);  // an empty file holds nothing that could be lost
    }
  } catch (const std::exception&) {
    disk.unreadable = true;
  }
  return disk;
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
      if (::flock(dir_.fd, LOCK_EX | LOCK_NB) == 0) return;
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

 private:
  FileDescriptor dir_;  // closing it releases the lock
};

}  // namespace

std::filesystem::path StorageEngine::getStoragePath() {
  std::filesystem::path dir = locate_();
  createDirectories(dir);
  checkDirectory(dir);
  return dir;
}

std::shared_ptr<StoredCredentials> StorageEngine::readCredentials() {
  remember(nullptr);
  std::filesystem::path file;
  try {
    file = getStoragePath() / FILE_NAME;
  } catch (const IOException&) {
    return nullptr;  // the end of the run reports it
  }
  refuseDirectoryInPlace(file);
  try {
    OnDisk disk = load(file);
    remember(disk.store.get());
    return disk.store;  // null when unreadable: kept aside at the end of the run
  } catch (const IllegalStateException&) {
    throw;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void StorageEngine::remember(const StoredCredentials* store) {
  baseline_ = Baseline{};
  signedIn_.clear();
  vaultLocked_.clear();
  if (!store) return;
  baseline_.lastActive = store->getLastActive();
  if (!store->getCredentials()) return;
  for (const auto& [key, session] : *store->getCredentials())
    baseline_.sessions[key] = ReadSession{ObjectMapper::writeValueAsString(*session), session};
}

void StorageEngine::keepAside(const std::filesystem::path& file) {
  for (int copy = 0; copy < kMostKeptCopies; ++copy) {
    std::filesystem::path kept = file;
    kept += CORRUPT_SUFFIX;
    if (copy > 0) kept += "." + std::to_string(copy);
    // Never over an earlier copy: it may be the only record of someone's sessions.
    int done = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE);
    if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
      done = ::link(file.c_str(), kept.c_str());
      if (done == 0 && ::unlink(file.c_str()) != 0) throw systemFailure(file, errno);
    }
    if (done != 0) {
      if (errno == EEXIST) continue;
      throw systemFailure(kept, errno);
    }
    ::fchmodat(AT_FDCWD, kept.c_str(), 0600, AT_SYMLINK_NOFOLLOW);
    notice_("The credentials file " + file.string() + " could not be read; it was kept as " + kept.string());
    return;
  }
  throw IOException(file.string() + ": no free name to keep the unreadable file under");
}

// The file as this run would leave it.
struct StorageEngine::Merged {
  struct Entry {
    std::int32_t key;
    std::shared_ptr<StoredCredential> session;  // a copy: nothing is applied to the run's objects until written
    std::shared_ptr<StoredCredential> origin;   // the run's object it was taken from, if any
  };
  std::vector<Entry> entries;
  std::optional<std::int32_t> lastActive;
  std::vector<std::int32_t> changedMeanwhile;  // sessions this run logged out that another run changed

  std::shared_ptr<StoredCredentials> store() const {
    auto store = std::make_shared<StoredCredentials>();
    store->getCredentials().emplace();
    for (const auto& entry : entries) store->getCredentials()->put(entry.key, entry.session);
    store->setLastActive(lastActive);
    return store;
  }
};

namespace {

bool sameParty(const StoredCredential& a, const StoredCredential& b) {
  return a.getUri() == b.getUri() && a.getClientId() == b.getClientId() &&
         a.getTargetClientId() == b.getTargetClientId() && a.isClientCredentialsGrant() == b.isClientCredentialsGrant();
}

}  // namespace

StorageEngine::Merged StorageEngine::merge(const std::shared_ptr<StoredCredentials>& onDisk,
                                           StoredCredentials* view) const {
  using Entry = Merged::Entry;
  std::vector<Entry> entries;
  std::vector<std::string> texts;  // of the entries as the file holds them
  std::vector<bool> live;
  if (onDisk && onDisk->getCredentials()) {
    for (const auto& [key, session] : *onDisk->getCredentials()) {
      entries.push_back(Entry{key, session, nullptr});
      texts.push_back(ObjectMapper::writeValueAsString(*session));
      live.push_back(true);
    }
  }
  // The active session is followed as an entry, since entries may move to other keys.
  std::optional<std::size_t> active;
  std::optional<std::int32_t> activeKey = onDisk ? onDisk->getLastActive() : std::nullopt;
  auto entryAt = [&](std::int32_t key) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (live[i] && entries[i].key == key) return i;
    return std::nullopt;
  };
  if (activeKey) active = entryAt(*activeKey);
  auto copyOf = [](const std::shared_ptr<StoredCredential>& session) {
    return std::make_shared<StoredCredential>(*session);
  };
  auto nextIndex = [&] {
    CredentialMap all;
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (live[i]) all.put(entries[i].key, entries[i].session);
    return nextSessionIndex(all);
  };
  auto add = [&](std::int32_t key, const std::shared_ptr<StoredCredential>& origin) {
    auto session = copyOf(origin);
    session->setIndex(key);
    entries.push_back(Entry{key, session, origin});
    texts.push_back(std::string());
    live.push_back(true);
    return entries.size() - 1;
  };

  std::set<const StoredCredential*> inView;
  std::shared_ptr<StoredCredential> viewActive;
  if (view && view->getCredentials()) {
    for (const auto& [key, session] : *view->getCredentials()) inView.insert(session.get());
    if (view->getLastActive())
      if (const auto* chosen = view->getCredentials()->get(*view->getLastActive())) viewActive = *chosen;
  }
  std::shared_ptr<StoredCredential> readActive;
  if (baseline_.lastActive) {
    auto read = baseline_.sessions.find(*baseline_.lastActive);
    if (read != baseline_.sessions.end()) readActive = read->second.object;
  }

  // Where each of the run's objects ended up.
  std::map<const StoredCredential*, std::size_t> placed;
  std::set<std::size_t> claimed;
  Merged merged;
  for (const auto& [key, read] : baseline_.sessions) {
    // The file holds the session as read: under its key, or moved by another run, the same text.
    std::optional<std::size_t> asRead;
    if (auto at = entryAt(key); at && texts[*at] == read.text && !claimed.count(*at)) asRead = at;
    for (std::size_t i = 0; !asRead && i < entries.size(); ++i)
      if (live[i] && !entries[i].origin && texts[i] == read.text && !claimed.count(i)) asRead = i;
    if (asRead) claimed.insert(*asRead);
    const StoredCredential* object = read.object.get();
    if (!inView.count(object)) {
      // Logged out.
      if (asRead) {
        live[*asRead] = false;
        if (active == asRead) {
          active.reset();
          activeKey.reset();
        }
      } else if (auto at = entryAt(key); at && sameParty(*entries[*at].session, *read.object)) {
        merged.changedMeanwhile.push_back(key);
      }
      continue;
    }
    // Otherwise the file's own version of it, where another run changed it meanwhile: that is where an
    // active choice of it goes.
    std::optional<std::size_t> version = asRead;
    if (auto at = entryAt(key); !version && at && sameParty(*entries[*at].session, *read.object)) version = at;
    bool changed = ObjectMapper::writeValueAsString(*read.object) != read.text;
    if (changed && asRead) {
      entries[*asRead].session = copyOf(read.object);
      entries[*asRead].origin = read.object;
      placed[object] = *asRead;
      continue;
    }
    if (changed && signedIn_.count(object)) {
      // A sign-in is never lost: it stands beside what another run stored meanwhile.
      placed[object] = add(nextIndex(), read.object);
      continue;
    }
    // Dropping a vault session is always safe, whatever the other run changed: also one that another run
    // unlocked meanwhile, when this run read it locked already.
    if (auto at = entryAt(key);
        at && !asRead && vaultLocked_.count(object) && entries[*at].session->getVaultSession()) {
      entries[*at].session = copyOf(entries[*at].session);
      entries[*at].session->setVaultSession(std::nullopt);
    }
    if (version) placed[object] = *version;
  }

  // Added by this run: its own index unless another run has taken it meanwhile.
  if (view && view->getCredentials()) {
    for (const auto& [key, session] : *view->getCredentials()) {
      const StoredCredential* object = session.get();
      if (placed.count(object)) continue;
      bool read = std::any_of(baseline_.sessions.begin(), baseline_.sessions.end(),
                              [&](const auto& entry) { return entry.second.object.get() == object; });
      if (read) continue;
      bool taken = false;
      for (std::size_t i = 0; i < entries.size(); ++i)
        taken = taken || (live[i] && (entries[i].key == key || entries[i].session->getIndex() == key));
      placed[object] = add(taken ? nextIndex() : key, session);
    }
  }

  // The active choice: this run's, where it made one (a sign-in is one). Leaving none active gives way to
  // another run's choice made meanwhile.
  if (view) {
    bool chosen = viewActive != readActive || (viewActive && signedIn_.count(viewActive.get()));
    // Logging out the active session is no choice of its own: its removal, where it was made, left none.
    bool loggedOutActive = readActive && !inView.count(readActive.get());
    if (chosen && !viewActive) {
      if (!loggedOutActive && activeKey == baseline_.lastActive) {
        active.reset();
        activeKey.reset();
      }
    } else if (chosen) {
      auto at = placed.find(viewActive.get());
      if (at != placed.end() && live[at->second]) active = at->second;
    }
  }

  // Every session under its index, once: one read under another key moves to its index when that is free,
  // else it gets a new one. One without an index member (0) keeps its key as its index.
  std::set<std::int32_t> keys;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (live[i] && entries[i].key == entries[i].session->getIndex()) keys.insert(entries[i].key);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!live[i] || entries[i].key == entries[i].session->getIndex()) continue;
    std::int32_t index = entries[i].session->getIndex() == 0 ? entries[i].key : entries[i].session->getIndex();
    if (keys.count(index)) index = nextIndex();
    if (entries[i].session->getIndex() != index) {
      entries[i].session = copyOf(entries[i].session);
      entries[i].session->setIndex(index);
    }
    entries[i].key = index;
    keys.insert(index);
  }

  for (std::size_t i = 0; i < entries.size(); ++i)
    if (live[i]) merged.entries.push_back(entries[i]);
  merged.lastActive = active ? std::optional<std::int32_t>(entries[*active].key) : activeKey;
  return merged;
}

void StorageEngine::remember(const Merged& merged) {
  remember(nullptr);
  baseline_.lastActive = merged.lastActive;
  for (const auto& entry : merged.entries) {
    // The run's own object now carries the index it was stored under.
    if (entry.origin) entry.origin->setIndex(entry.key);
    baseline_.sessions[entry.key] =
        ReadSession{ObjectMapper::writeValueAsString(*entry.session), entry.origin ? entry.origin : entry.session};
  }
}

void StorageEngine::writeCredentials(StoredCredentials& credentials) { commit(&credentials); }

void StorageEngine::wipe() { commit(nullptr); }

void StorageEngine::commit(StoredCredentials* view) {
  std::filesystem::path file = FILE_NAME;
  std::vector<std::int32_t> changedMeanwhile;
  try {
    std::filesystem::path dir = getStoragePath();
    file = dir / FILE_NAME;
    // What the file is to hold after this run; none when a wipe leaves no session, and the file goes.
    auto leaves = [&](const Merged& merged) -> std::optional<std::string> {
      if (!view && merged.entries.empty()) return std::nullopt;
      return ObjectMapper::writeValueAsString(*merged.store());
    };
    // A file that already holds it, owner-only, is left alone: flushing it to disk again would cost most runs
    // more than all their work.
    auto holds = [](const OnDisk& disk, const std::optional<std::string>& text) {
      return text && disk.ownerOnlyFile && !disk.unreadable && disk.text == *text;
    };

    // Most runs change nothing: they neither wait for another run nor touch the file.
    {
      OnDisk disk = load(file);
      if (disk.ownerOnlyFile && !disk.unreadable) {
        Merged merged = merge(disk.store, view);
        if (merged.changedMeanwhile.empty() && holds(disk, leaves(merged))) {
          remember(merged);
          return;
        }
      }
    }

    DirectoryLock lock(dir, lockNoticeAfter_, lockGiveUpAfter_, notice_);
    OnDisk disk = load(file);
    if (disk.unreadable) {
      keepAside(file);
      disk = OnDisk{};
    }
    Merged merged = merge(disk.store, view);
    changedMeanwhile = merged.changedMeanwhile;
    std::optional<std::string> text = leaves(merged);
    if (!text) {
      if (disk.present && ::unlink(file.c_str()) != 0 && errno != ENOENT) throw systemFailure(file, errno);
      remember(nullptr);
    } else {
      if (!holds(disk, text)) {
        platform::ReplacingFile out(file);
        out.write(*text);
        out.commit();
      }
      remember(merged);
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
