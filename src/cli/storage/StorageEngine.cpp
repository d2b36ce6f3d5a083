#include "cli/storage/StorageEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

std::string readAll(int fd, const std::filesystem::path& file) {
  std::string text;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw systemFailure(file, errno);
    }
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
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

OnDisk load(const std::filesystem::path& file) {
  OnDisk disk;
  struct stat link {};
  if (::lstat(file.c_str(), &link) != 0) {
    if (errno == ENOENT) return disk;
    throw systemFailure(file, errno);
  }
  disk.present = true;
  refuseDirectoryInPlace(file);
  // Not blocking: whatever stands in the file's place (a FIFO) is replaced, not waited for.
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.fd < 0) {
    disk.unreadable = errno != ENOENT;  // a link to nowhere holds nothing to keep
    return disk;
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) throw systemFailure(file, errno);
  if (!S_ISREG(info.st_mode)) return disk;
  disk.ownerOnlyFile = S_ISREG(link.st_mode) && (info.st_mode & 07777) == 0600;
  try {
    disk.text = readAll(in.fd, file);
    if (!disk.text.empty()) disk.store = parse(disk.text);  // an empty file holds nothing that could be lost
  } catch (const std::exception&) {
    disk.unreadable = true;
  }
  return disk;
}

// The end of a run holds this while it reads and replaces the file. The lock is on the directory itself, so
// no lock file ever appears beside the credentials.
class DirectoryLock {
 public:
  explicit DirectoryLock(const std::filesystem::path& dir)
      : dir_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (dir_.fd < 0) throw systemFailure(dir, errno);
    auto deadline = std::chrono::steady_clock::now() + StorageEngine::LOCK_WAIT;
    for (;;) {
      if (::flock(dir_.fd, LOCK_EX | LOCK_NB) == 0) return;
      int error = errno;
      if (error == EINTR) continue;
      // A file system without locks: the write goes ahead as it would without other runs.
      if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) return;
      if (error != EWOULDBLOCK) throw systemFailure(dir, error);
      if (std::chrono::steady_clock::now() >= deadline)
        throw IOException(dir.string() + ": another run of the program has held its lock for " +
                          std::to_string(StorageEngine::LOCK_WAIT.count() / 1000) + " seconds; nothing was written");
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
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return nullptr;
  try {
    std::string text = readAll(in.fd, file);
    if (text.empty()) return nullptr;
    auto store = parse(text);
    remember(store.get());
    return store;
  } catch (const std::exception&) {
    return nullptr;  // kept aside at the end of the run
  }
}

void StorageEngine::remember(const StoredCredentials* store) {
  baseline_ = Baseline{};
  if (!store) return;
  baseline_.lastActive = store->getLastActive();
  if (!store->getCredentials()) return;
  for (const auto& [key, session] : *store->getCredentials())
    baseline_.sessions[key] =
        ReadSession{ObjectMapper::writeValueAsString(*session), session->getUri(), session->getClientId(),
                    session->getTargetClientId(), session->isClientCredentialsGrant()};
}

bool StorageEngine::sameSession(const StoredCredential& onDisk, std::int32_t key) const {
  auto read = baseline_.sessions.find(key);
  return read != baseline_.sessions.end() && onDisk.getUri() == read->second.uri &&
         onDisk.getClientId() == read->second.clientId && onDisk.getTargetClientId() == read->second.targetClientId &&
         onDisk.isClientCredentialsGrant() == read->second.clientCredentialsGrant;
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

void StorageEngine::writeCredentials(StoredCredentials& credentials) { commit(&credentials); }

void StorageEngine::wipe() { commit(nullptr); }

void StorageEngine::commit(StoredCredentials* view) {
  std::filesystem::path file = FILE_NAME;
  try {
    std::filesystem::path dir = getStoragePath();
    file = dir / FILE_NAME;
    DirectoryLock lock(dir);
    OnDisk disk = load(file);
    if (disk.unreadable) {
      keepAside(file);
      disk = OnDisk{};
    }

    auto merged = disk.store ? disk.store : std::make_shared<StoredCredentials>();
    auto& sessions = merged->getCredentials();
    if (!sessions) sessions.emplace();
    auto holdsTheSessionRead = [&](std::int32_t key) {
      const auto* onDisk = sessions->get(key);
      return onDisk && sameSession(**onDisk, key);
    };

    // Removed: what the run read and no longer holds, unless another run has put another session there.
    for (const auto& [key, read] : baseline_.sessions) {
      if (view && view->getCredentials() && view->getCredentials()->contains(key)) continue;
      if (!holdsTheSessionRead(key)) continue;
      sessions->erase(key);
      if (merged->getLastActive() == key) merged->setLastActive(std::nullopt);
    }
    if (view) {
      std::optional<std::int32_t> active = view->getLastActive();
      bool activeRenumbered = false;
      if (view->getCredentials()) {
        for (const auto& [key, session] : *view->getCredentials()) {
          auto read = baseline_.sessions.find(key);
          if (read != baseline_.sessions.end()) {
            // Changed: replaces the stored one, but never brings back a session another run removed.
            if (ObjectMapper::writeValueAsString(*session) != read->second.text && holdsTheSessionRead(key))
              sessions->put(key, session);
            continue;
          }
          // Added: keeps its index unless another run has taken it meanwhile.
          std::int32_t index = key;
          if (sessions->contains(index) || std::any_of(sessions->begin(), sessions->end(), [&](const auto& entry) {
                return entry.second->getIndex() == index;
              })) {
            index = nextSessionIndex(*sessions);
            session->setIndex(index);
            if (active == key && !activeRenumbered) {
              active = index;
              activeRenumbered = true;
            }
          }
          sessions->put(index, session);
        }
      }
      // The active choice: this run's, where it made one. Leaving none active gives way to another run's
      // choice made meanwhile.
      if (active != baseline_.lastActive) {
        if (!active) {
          if (merged->getLastActive() == baseline_.lastActive) merged->setLastActive(std::nullopt);
        } else if (sessions->contains(*active)) {
          merged->setLastActive(active);
        }
      }
    }

    if (!view && sessions->empty()) {
      if (disk.present && ::unlink(file.c_str()) != 0 && errno != ENOENT) throw systemFailure(file, errno);
      remember(nullptr);
      return;
    }
    std::string text = ObjectMapper::writeValueAsString(*merged);
    // Most runs change nothing: flushing an unchanged file to disk would cost them more than all their work.
    if (!(disk.ownerOnlyFile && disk.text == text)) {
      platform::ReplacingFile out(file);
      out.write(text);
      out.commit();
    }
    remember(merged.get());
  } catch (const std::exception&) {
    throw writeFailure(file, std::current_exception());
  }
}

}  // namespace orvane::cli::storage
