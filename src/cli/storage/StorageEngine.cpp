#include "cli/storage/StorageEngine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "cli/CLIEnvironment.h"
#include "cli/SystemProperties.h"
#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli::storage {

using norix::commons::IOException;
using norix::commons::RuntimeException;
using norix::marshalling::ObjectMapper;

namespace {

template <class Identity>
Identity identityOf(const struct stat& info) {
  return Identity{info.st_dev, info.st_ino, info.st_size, static_cast<long>(info.st_ctim.tv_sec),
                  static_cast<long>(info.st_ctim.tv_nsec)};
}

IOException systemFailure(const std::filesystem::path& path, int error) {
  return IOException(path.string() + ": " + std::strerror(error));
}

// Creates the directory and its missing parents, owner-only; existing ones are left as they are.
void createDirectories(const std::filesystem::path& dir) {
  std::filesystem::path current;
  for (const auto& part : dir) {
    current /= part;
    if (::mkdir(current.c_str(), 0700) == 0) continue;
    int error = errno;
    struct stat info {};
    if (error == EEXIST && ::stat(current.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (error == EEXIST) error = ENOTDIR;
    throw systemFailure(current, error);
  }
}

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

void writeFully(int fd, const std::string& text, const std::filesystem::path& path) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw systemFailure(path, errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

std::string temporaryName() {
  std::random_device random;
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%08x%08x", random(), random());
  return std::string(StorageEngine::FILE_NAME) + "." + suffix + ".tmp";
}

RuntimeException writeFailure(const std::filesystem::path& file, std::exception_ptr cause) {
  return RuntimeException("Cannot write the credentials file " + file.string(), std::move(cause));
}

}  // namespace

std::filesystem::path StorageEngine::getStoragePath() {
  auto& properties = SystemProperties::instance();
  std::filesystem::path dir;
  if (auto config = properties.get("orvane.config")) {
    dir = config->empty() ? std::filesystem::path(".") : std::filesystem::path(*config);
  } else {
    auto home = properties.get("user.home");
    if (!home) throw IOException(std::string("The home directory is not known"));
    dir = std::filesystem::path(*home) / ".orvane";
  }
  createDirectories(dir);
  return dir;
}

std::shared_ptr<StoredCredentials> StorageEngine::readCredentials() {
  unreadable_.reset();
  read_.reset();
  std::filesystem::path file;
  try {
    file = getStoragePath() / FILE_NAME;
  } catch (const std::exception&) {
    return nullptr;
  }
  FileDescriptor in;
  in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in.fd < 0) {
    struct stat info {};
    if (errno != ENOENT && ::stat(file.c_str(), &info) == 0) unreadable_ = identityOf<FileIdentity>(info);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(in.fd, &info) != 0) return nullptr;
  auto identity = identityOf<FileIdentity>(info);
  try {
    std::string text;
    char buffer[8192];
    for (;;) {
      ssize_t n = ::read(in.fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw systemFailure(file, errno);
      }
      if (n == 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.empty()) return nullptr;  // holds nothing that could be lost
    auto store = ObjectMapper::readValue<std::shared_ptr<StoredCredentials>>(text);
    if (!store) return nullptr;  // a JSON null
    auto& sessions = store->getCredentials();
    if (!sessions) sessions.emplace();
    CredentialMap kept;
    for (auto& [index, session] : *sessions)
      if (session) kept.put(index, session);
    sessions = std::move(kept);
    if ((info.st_mode & 07777) == 0600 && S_ISREG(info.st_mode)) read_ = ReadFile{identity, std::move(text)};
    return store;
  } catch (const std::exception&) {
    unreadable_ = identity;
    return nullptr;
  }
}

void StorageEngine::keepUnreadable(const std::filesystem::path& file) {
  if (!unreadable_) return;
  auto found = *unreadable_;
  unreadable_.reset();
  struct stat info {};
  // Only the very file found unreadable; one that another run wrote meanwhile is replaced as usual.
  if (::lstat(file.c_str(), &info) != 0 || !(identityOf<FileIdentity>(info) == found)) return;
  std::filesystem::path kept = file;
  kept += CORRUPT_SUFFIX;
  if (::rename(file.c_str(), kept.c_str()) != 0) return;
  ::chmod(kept.c_str(), 0600);
  env().err() << "The credentials file " << file.string() << " could not be read; it was kept as " << kept.string()
              << '\n';
}

void StorageEngine::writeCredentials(const StoredCredentials& credentials) {
  std::filesystem::path dir;
  std::filesystem::path file = FILE_NAME;
  try {
    dir = getStoragePath();
    file = dir / FILE_NAME;
  } catch (const std::exception&) {
    throw writeFailure(file, std::current_exception());
  }
  keepUnreadable(file);
  std::string text = ObjectMapper::writeValueAsString(credentials);
  if (read_) {
    auto before = std::move(*read_);
    read_.reset();
    struct stat info {};
    if (before.text == text && ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        (info.st_mode & 07777) == 0600 && identityOf<FileIdentity>(info) == before.identity)
      return;
  }

  // Written beside the file and renamed over it, so a failure never leaves a half-written file behind, and
  // created owner-only so no other user can ever read a byte of it.
  std::filesystem::path temporary = dir / temporaryName();
  try {
    FileDescriptor out;
    out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out.fd < 0) throw systemFailure(temporary, errno);
    if (::fchmod(out.fd, 0600) != 0) throw systemFailure(temporary, errno);
    writeFully(out.fd, text, temporary);
    if (::fsync(out.fd) != 0) throw systemFailure(temporary, errno);
    int fd = out.fd;
    out.fd = -1;
    if (::close(fd) != 0) throw systemFailure(temporary, errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0) throw systemFailure(file, errno);
  } catch (const std::exception&) {
    auto failure = std::current_exception();
    ::unlink(temporary.c_str());
    throw writeFailure(file, failure);
  }
  FileDescriptor directory;
  directory.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory.fd >= 0) ::fsync(directory.fd);  // makes the rename itself durable; best effort
}

void StorageEngine::wipe() {
  std::filesystem::path file = FILE_NAME;
  try {
    file = getStoragePath() / FILE_NAME;
  } catch (const std::exception&) {
    throw RuntimeException("Cannot delete the credentials file " + file.string(), std::current_exception());
  }
  keepUnreadable(file);
  read_.reset();
  if (::unlink(file.c_str()) != 0 && errno != ENOENT)
    throw RuntimeException("Cannot delete the credentials file " + file.string(),
                           std::make_exception_ptr(systemFailure(file, errno)));
}

}  // namespace orvane::cli::storage
