#include "cli/platform/FdStream.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace orvane::cli::platform {

FdOutBuf::FdOutBuf(int fd, bool lineBuffered, std::size_t bufferSize)
    : fd_(fd), lineBuffered_(lineBuffered), buffer_(bufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::writeAll(const char* data, std::size_t size) {
  if (error_ != 0) return false;  // after a failure nothing more is written, as after a broken pipe
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool FdOutBuf::drain() {
  std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  bool ok = pending == 0 || writeAll(pbase(), pending);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  if (lineBuffered_ && ch == '\n' && !drain()) return traits_type::eof();
  return ch;
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
  if (n <= 0) return 0;  // an empty piece (an empty view may hold no address at all)
  std::size_t size = static_cast<std::size_t>(n);
  std::size_t room = static_cast<std::size_t>(epptr() - pptr());
  if (size <= room) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
  } else {
    if (!drain()) return 0;
    if (size >= buffer_.size()) {
      if (!writeAll(s, size)) return 0;
    } else {
      std::memcpy(pptr(), s, size);
      pbump(static_cast<int>(size));
    }
  }
  if (lineBuffered_ && std::memchr(s, '\n', size) != nullptr && !drain()) return 0;
  return n;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

FdInBuf::FdInBuf(int fd, std::size_t bufferSize) : fd_(fd), buffer_(bufferSize) {
  setg(buffer_.data(), buffer_.data(), buffer_.data());
}

FdInBuf::int_type FdInBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    // A failed read is no end of input: the stream turns the exception into its bad state, and errno stays for
    // the message, so a secret cut short or never read is not taken as given.
    if (n < 0) throw std::system_error(errno, std::generic_category());
    if (n == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace orvane::cli::platform
