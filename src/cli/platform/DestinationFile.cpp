#include "cli/platform/DestinationFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/platform/StandardDescriptors.h"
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

// The kernel's limit of links followed in resolving one path.
constexpr int kMostLinks = 40;

// The text of the link `name` in `directory`; empty when it cannot be read.
std::string linkText(int directory, const char* name) {
  std::string text(PATH_MAX, '\0');
  ssize_t length = ::readlinkat(directory, name, text.data(), text.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return {};
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The same directory as this process's entries of its descriptors (its own, or its thread's).
bool isDescriptorDirectory(int directory) {
  struct stat here {};
  if (::fstat(directory, &here) != 0) return false;
  for (const char* name : {"/proc/self/fd", "/proc/thread-self/fd"}) {
    struct stat info {};
    if (::stat(name, &info) == 0 && sameFile(info, here)) return true;
  }
  return false;
}

// Whether `path` leads, through links, to the entry of a descriptor occupied at start (/dev/stdout and
// /proc/self/fd/1 alike). The walk resolves one name at a time as the kernel would, and stops where the kernel
// would fail, or at the first entry of a descriptor: its link leads to the descriptor's file, not to the name it
// shows.
bool leadsToOccupiedDescriptor(const std::filesystem::path& path) {
  if (!occupiedAtStart(0) && !occupiedAtStart(1) && !occupiedAtStart(2)) return false;
  std::deque<std::string> names;
  for (const auto& part : path) names.push_back(part.string());
  Closing directory{::open(path.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC)};
  int links = 0;
  while (directory.fd >= 0 && !names.empty()) {
    std::string name = std::move(names.front());
    names.pop_front();
    if (name.empty() || name == "." || name == "/") continue;
    struct stat info {};
    if (::fstatat(directory.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISLNK(info.st_mode) && isDescriptorDirectory(directory.fd)) {
      char* rest = nullptr;
      long fd = std::strtol(name.c_str(), &rest, 10);
      return *rest == '\0' && fd >= 0 && fd <= 2 && occupiedAtStart(static_cast<int>(fd));
    }
    int next = -1;
    if (S_ISLNK(info.st_mode)) {
      std::filesystem::path target = linkText(directory.fd, name.c_str());
      if (++links > kMostLinks || target.empty()) return false;
      std::vector<std::string> parts;
      for (const auto& part : target) parts.push_back(part.string());
      names.insert(names.begin(), parts.begin(), parts.end());
      if (!target.is_absolute()) continue;
      next = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    } else if (S_ISDIR(info.st_mode) && !names.empty()) {
      next = ::openat(directory.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } else {
      return false;  // the end, or a name below a file that is no directory
    }
    ::close(directory.fd);
    directory.fd = next;
  }
  return false;
}

}  // namespace

DestinationFile::~DestinationFile() {
  if (committed_) return;
  if (!isOpen()) releaseWaitingReader();
  if (fd_ >= 0) ::close(fd_);
  replacing_.reset();  // removes its temporary file
}

void DestinationFile::checkNotAClosedDescriptor() const {
  if (leadsToOccupiedDescriptor(path_)) fail(path_, EBADF);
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
  // The kernel reads each link relative to the directory it is in: so does this walk, joining the texts without
  // resolving them, so that the kernel resolves the result (".." included) as it would have.
  std::filesystem::path end = path_;
  for (int links = 0;; ++links) {
    struct stat own {};
    if (::lstat(end.c_str(), &own) != 0) {
      if (errno != ENOENT) fail(path_, errno);
      break;
    }
    if (!S_ISLNK(own.st_mode)) changed(path_);  // the end appeared meanwhile
    if (links == kMostLinks) fail(path_, ELOOP);
    std::string target = linkText(AT_FDCWD, end.c_str());
    if (target.empty()) changed(path_);
    end = end.parent_path() / target;  // an absolute target replaces the directory
  }
  std::filesystem::path name = end.filename();
  if (name.empty() || name == "." || name == "..") fail(path_, EISDIR);
  std::filesystem::path directory = end.parent_path();
  int probe = ::open(directory.empty() ? "." : directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (probe < 0) fail(path_, errno);
  ::close(probe);
  replacing_ = std::make_unique<ReplacingFile>(end);
  atLinkEnd_ = true;
}

void DestinationFile::releaseWaitingReader() const noexcept {
  int probe = ::open(path_.c_str(), O_PATH | O_CLOEXEC);
  if (probe < 0) return;
  Closing closing{probe};
  struct stat info {};
  if (::fstat(probe, &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  // Through the descriptor, so that only the FIFO just judged is opened; without /proc nothing is done rather
  // than open whatever the path holds by then. Without a reader the open fails at once, and nothing is to do.
  std::string self = "/proc/self/fd/" + std::to_string(probe);
  int fd = -1;
  do {
    fd = ::open(self.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) ::close(fd);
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
  if (replacing_ && atLinkEnd_) {
    replacing_->commitAsNew();
  } else if (replacing_) {
    replacing_->commit();
  } else {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(path_, errno);
  }
  committed_ = true;
}

}  // namespace orvane::cli::platform
