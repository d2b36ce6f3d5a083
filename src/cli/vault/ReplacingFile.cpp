/*
 * Writes to a hidden temporary file and swaps it in by rename. The first write, or commit itself,
 * opens it; errors and the destructor go through discard, which can run repeatedly because it
 * resets what it releases.
 */
#include "cli/vault/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::cli::vault {

using norix::commons::IOException;

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
  throw IOException(path.string() + ": " + std::strerror(error));
}

}  // namespace

ReplacingFile::~ReplacingFile() {
  if (!committed_) discard();
}

void ReplacingFile::open() {
  std::filesystem::path directory = target_.parent_path();
  // A bare name such as out.csv has no parent, so the pattern becomes ./.out.csv.XXXXXX. Staying
  // in the target's directory lets rename work within one file system.
  if (directory.empty()) directory = ".";
  std::string pattern = (directory / ("." + target_.filename().string() + ".XXXXXX")).string();
  // mkostemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp creates the file exclusively and readable by the owner only: the export holds every secret.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) fail(target_, errno);
  fd_ = fd;
  temporary_ = name.data();
}

void ReplacingFile::write(std::string_view bytes) {
  if (committed_) throw IOException(target_.string() + ": already complete");
  if (fd_ < 0) open();
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // Saved first, because the close and unlink in discard may overwrite errno.
      int error = errno;
      discard();
      fail(target_, error);
    }
    // A write may be partial: if 4 of 10 bytes are taken, the loop goes on with the remaining 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ReplacingFile::commit() {
  if (committed_) return;
  if (fd_ < 0) open();
  if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
    int error = errno;
    fd_ = -1;
    discard();
    fail(target_, error);
  }
  fd_ = -1;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    int error = errno;
    discard();
    fail(target_, error);
  }
  // From here the destructor leaves everything alone, and a failed directory sync is not reported.
  committed_ = true;
  // The new name lasts a crash only once the directory itself is on disk.
  std::filesystem::path directory = target_.parent_path();
  if (directory.empty()) directory = ".";
  int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

void ReplacingFile::discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace orvane::cli::vault
