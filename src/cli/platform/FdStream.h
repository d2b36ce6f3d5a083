#pragma once
// Streams over the process's file descriptors. Unlike the standard streams they remember the first write
// failure (full disk, closed pipe) with its errno, so the run can end with a failure instead of a silent loss.
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

namespace orvane::cli::platform {

class FdOutBuf : public std::streambuf {
 public:
  // lineBuffered: flush at every line end (for a terminal); otherwise flush when the buffer is full.
  FdOutBuf(int fd, bool lineBuffered, std::size_t bufferSize = 8192);
  ~FdOutBuf() override;
  FdOutBuf(const FdOutBuf&) = delete;
  FdOutBuf& operator=(const FdOutBuf&) = delete;

  int fd() const { return fd_; }
  // errno of the first failed write, 0 when every write went through.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool drain();
  bool writeAll(const char* data, std::size_t size);

  int fd_;
  bool lineBuffered_;
  std::vector<char> buffer_;
  int error_ = 0;
};

class FdInBuf : public std::streambuf {
 public:
  explicit FdInBuf(int fd, std::size_t bufferSize = 8192);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::vector<char> buffer_;
};

class FdOStream : public std::ostream {
 public:
  FdOStream(int fd, bool lineBuffered) : std::ostream(nullptr), buf_(fd, lineBuffered) { rdbuf(&buf_); }
  int error() const { return buf_.error(); }

 private:
  FdOutBuf buf_;
};

class FdIStream : public std::istream {
 public:
  explicit FdIStream(int fd) : std::istream(nullptr), buf_(fd) { rdbuf(&buf_); }

 private:
  FdInBuf buf_;
};

}  // namespace orvane::cli::platform
