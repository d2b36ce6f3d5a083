#include "cli/platform/DestinationFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/platform/Signals.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::platform {

using norix::commons::IOException;

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw IOException(path.string() + ": " + std::strerror(error));
}

[[noreturn]] void changed(const std::filesystem::path& path) {
  throw IOException(path.string() + ": the file changed while it was being opened");
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Closes the descriptor when the scope ends.
struct Closing {
  int fd;
  ~Closing() {
    if (fd >= 0) ::close(fd);
  }
};

// The name under which the kernel found the file open at `fd`: the temporary file goes beside that name, not
// beside a link to it. Without /proc the C library resolves the path instead; either way the name must still
// lead to that very file.
std::filesystem::path nameOf(int fd, const struct stat& info, const std::filesystem::path& path) {
  std::filesystem::path name;
  char buffer[PATH_MAX];
  std::string self = "/proc/self/fd/" + std::to_string(fd);
  ssize_t length = ::readlink(self.c_str(), buffer, sizeof buffer);
  if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer && buffer[0] == '/') {
    name.assign(buffer, buffer + length);
  } else if (char* real = ::realpath(path.c_str(), nullptr)) {
    name = real;
    std::free(real);
  }
  struct stat now {};
  if (name.empty() || ::stat(name.c_str(), &now) != 0 || !sameFile(now, info)) changed(path);
  return name;
}

}  // namespace

DestinationFile::~DestinationFile() {
  if (committed_) return;
  if (fd_ >= 0) ::close(fd_);
  replacing_.reset();  // removes its temporary file
  discardCreated();
}

void DestinationFile::open() {
  int probe = ::open(path_.c_str(), O_PATH | O_CLOEXEC);
  if (probe < 0) {
    int error = errno;
    struct stat own {};
    if (error == ENOENT && ::lstat(path_.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
      openLinkEnd();
    } else if (error == ENOENT) {
      replacing_ = std::make_unique<ReplacingFile>(path_);
    } else {
      fail(path_, error);
    }
    return;
  }
  Closing closing{probe};
  struct stat info {};
  if (::fstat(probe, &info) != 0) fail(path_, errno);
  if (S_ISDIR(info.st_mode)) fail(path_, EISDIR);
  if (S_ISREG(info.st_mode)) {
    replacing_ = std::make_unique<ReplacingFile>(nameOf(probe, info, path_));
    return;
  }
  // Reopened through the descriptor, so what is opened is the file just judged, whatever the path holds now.
  std::string self = "/proc/self/fd/" + std::to_string(probe);
  int fd = -1;
  do {
    fd = ::open(self.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);  // no /proc
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail(path_, errno);
  struct stat now {};
  if (::fstat(fd, &now) != 0 || !sameFile(now, info)) {
    ::close(fd);
    changed(path_);
  }
  fd_ = fd;
}

void DestinationFile::openLinkEnd() {
  int error = 0;
  struct stat info {};
  {
    SignalsHeld held;
    // Not blocking: should a FIFO have appeared there meanwhile, it must not hold the run with signals held.
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
      error = errno;
    } else {
      Closing closing{fd};
      if (::fstat(fd, &info) != 0) {
        error = errno;
      } else if (S_ISREG(info.st_mode)) {
        created_ = nameOf(fd, info, path_);
        createdDevice_ = info.st_dev;
        createdInode_ = info.st_ino;
        createdSlot_ = TemporaryFiles::add(created_.c_str());
      }
    }
  }
  if (error != 0) fail(path_, error);
  if (created_.empty()) changed(path_);
  replacing_ = std::make_unique<ReplacingFile>(created_);
}

void DestinationFile::discardCreated() noexcept {
  if (created_.empty()) return;
  SignalsHeld held;
  // Only the empty file this run created, should another have taken its name meanwhile.
  struct stat now {};
  if (::lstat(created_.c_str(), &now) == 0 && now.st_dev == createdDevice_ && now.st_ino == createdInode_ &&
      now.st_size == 0)
    ::unlink(created_.c_str());
  forgetCreated();
}

void DestinationFile::forgetCreated() noexcept {
  TemporaryFiles::remove(createdSlot_);
  createdSlot_ = -1;
  created_.clear();
}

void DestinationFile::write(std::string_view bytes) {
  if (committed_) throw IOException(path_.string() + ": already complete");
  if (!isOpen()) open();
  if (replacing_) {
    replacing_->write(bytes);
    return;
  }
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(path_, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void DestinationFile::commit() {
  if (committed_) return;
  if (!isOpen()) open();
  if (replacing_ && created_.empty()) {
    replacing_->commit();
  } else if (replacing_) {
    // The complete file takes the created one's place; a signal in between must not remove it by that name.
    SignalsHeld held;
    replacing_->commit();
    forgetCreated();
  } else {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(path_, errno);
  }
  committed_ = true;
}

}  // namespace orvane::cli::platform
