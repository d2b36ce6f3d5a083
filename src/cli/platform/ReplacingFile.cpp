#include "cli/platform/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/platform/Signals.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::platform {

using norix::commons::IOException;

namespace {

// Enough tries that only a directory full of our own names could exhaust them.
constexpr int kNameTries = 100;

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw IOException(path.string() + ": " + std::strerror(error));
}

}  // namespace

int renameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
  int done = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
    done = ::link(from.c_str(), to.c_str());
    if (done == 0) ::unlink(from.c_str());  // the file is in place; the same directory let it be linked
  }
  return done;
}

ReplacingFile::~ReplacingFile() {
  if (!committed_) discard();
}

// A bare file name such as "out.txt" has an empty parent path, which open() would refuse, so it
// becomes ".".
std::filesystem::path ReplacingFile::directory() const {
  std::filesystem::path directory = target_.parent_path();
  return directory.empty() ? std::filesystem::path(".") : directory;
}

std::string ReplacingFile::nextSuffix() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string suffix(SUFFIX_LENGTH, ' ');
  for (char& c : suffix) c = kAlphabet[pick(random)];
  return suffix;
}

std::filesystem::path ReplacingFile::nextName() {
  return directory() / ("." + target_.filename().string() + "." + mark_ + nextSuffix());
}

void ReplacingFile::open() {
  if (kind_ == Temporary::UnnamedWherePossible) {
    // With O_TMPFILE the path is the directory. EOPNOTSUPP, EISDIR and EINVAL are taken as a lack
    // of unnamed files and lead on to createNamed; another error, such as EACCES, is final.
    int fd = ::open(directory().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      fd_ = fd;
      unnamed_ = true;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      fail(target_, errno);
    }
  }
  if (fd_ < 0) createNamed();
  // The export holds every secret, the credentials file every token: owner-only whatever the umask.
  if (::fchmod(fd_, 0600) != 0) failAndDiscard(errno);
}

void ReplacingFile::createNamed() {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    auto name = nextName();
    int error = 0;
    {
      SignalsHeld held;
      int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        fd_ = fd;
        temporary_ = std::move(name);
        slot_ = TemporaryFiles::add(temporary_.c_str());
        return;
      }
      error = errno;
    }
    // Only a taken name is worth another suffix. Nothing is open or registered yet, so there is
    // nothing to discard before throwing.
    if (error != EEXIST) fail(target_, error);
  }
  fail(target_, EEXIST);
}

// Gives the finished unnamed file a directory entry, because rename needs a source name.
// AT_SYMLINK_FOLLOW makes linkat link the open file instead of the /proc entry. linkat does not
// overwrite: a clash yields EEXIST and a new suffix is drawn.
void ReplacingFile::nameUnnamed() {
  std::string self = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    auto name = nextName();
    int error = 0;
    {
      SignalsHeld held;
      int done = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
      if (done != 0 && errno == ENOENT) {
        // Without /proc the descriptor itself is linked, which needs more privilege.
        int first = errno;
        done = ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (done != 0 && errno == EPERM) errno = first;
      }
      if (done == 0) {
        temporary_ = std::move(name);
        slot_ = TemporaryFiles::add(temporary_.c_str());
        return;
      }
      error = errno;
    }
    if (error != EEXIST) failAndDiscard(error);
  }
  failAndDiscard(EEXIST);
}

void ReplacingFile::write(std::string_view bytes) {
  if (committed_) throw IOException(target_.string() + ": already complete");
  if (fd_ < 0) open();
  // A write may take only part: if 4096 of 10000 bytes go through, the next round starts with the
  // remaining 5904.
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failAndDiscard(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ReplacingFile::commit() { place(true); }

void ReplacingFile::commitAsNew() { place(false); }

void ReplacingFile::place(bool replacing) {
  if (committed_) return;
  if (fd_ < 0) open();
  if (::fsync(fd_) != 0) failAndDiscard(errno);
  if (unnamed_) nameUnnamed();
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) failAndDiscard(errno);
  int error = 0;
  {
    SignalsHeld held;
    if ((replacing ? ::rename(temporary_.c_str(), target_.c_str()) : renameIfFree(temporary_, target_)) == 0) {
      TemporaryFiles::remove(slot_);
      slot_ = -1;
      temporary_.clear();
      committed_ = true;
    } else {
      error = errno;
    }
  }
  if (error != 0) failAndDiscard(error);
  // The new name lasts a crash only once the directory itself is on disk.
  int dirFd = ::open(directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

void ReplacingFile::failAndDiscard(int error) {
  discard();
  fail(target_, error);
}

// May run twice, from failAndDiscard and again from the destructor; each part is reset once
// undone, so the second pass finds nothing. An unnamed file vanishes with its close.
void ReplacingFile::discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    SignalsHeld held;
    ::unlink(temporary_.c_str());  // a name this object created itself
    TemporaryFiles::remove(slot_);
    slot_ = -1;
    temporary_.clear();
  }
}

}  // namespace orvane::cli::platform
