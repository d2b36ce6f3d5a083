#pragma once
// The file a command writes where its path leads, resolved as the kernel resolves it: the path is opened
// following links and judged by what the descriptor is. Links are read here only where the kernel opens nothing
// (a link that names nothing) and to recognise a descriptor's name (checkNotAClosedDescriptor).
//
// - A regular file, also at the end of links, is replaced through a ReplacingFile in its own directory, so a link
//   stays a link and the file it names gets the content; a failure leaves the earlier file as it was.
// - A missing path is created the same way. A link that names nothing (also through further links, each read
//   relative to its own directory) gets the file it names only at the commit: the temporary file goes in that
//   file's directory and takes its name by a rename that never replaces, so nothing is at the link's end before
//   the commit, and a file that appeared there meanwhile stays untouched and fails the commit.
// - Any other existing file but a directory (a device, a FIFO) is opened for writing and written directly: no
//   temporary file, no rename, its mode and owner untouched. A FIFO without a reader waits for one.
// - A directory fails, as every other failure, with an IOException naming the path.
//
// The file is opened with the first write (or the commit, when nothing is written). Dropped before that (the
// writing failed before its first byte), a FIFO at the path that a reader holds open is opened without blocking
// and closed at once, so that the reader sees the end of its input instead of waiting on.
#include <filesystem>
#include <memory>
#include <string_view>

#include "cli/platform/ReplacingFile.h"

namespace orvane::cli::platform {

class DestinationFile {
 public:
  explicit DestinationFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~DestinationFile();
  DestinationFile(const DestinationFile&) = delete;
  DestinationFile& operator=(const DestinationFile&) = delete;

  // Fails (an IOException: Bad file descriptor) when the path leads, through links, to a standard descriptor the
  // program occupied at start (StandardDescriptors.h): it names a descriptor the caller closed, not the null
  // device that holds its number. Nothing is opened.
  void checkNotAClosedDescriptor() const;
  // Appends the bytes. Failures are IOException.
  void write(std::string_view bytes);
  // Puts the complete file in place, or closes the file written directly (a failed close is a failure too).
  void commit();

  // Whether the bytes go straight to the file (not a regular one); known once it is open.
  bool isDirect() const { return fd_ >= 0; }

 private:
  void open();
  void openLinkEnd();
  bool isOpen() const { return replacing_ || fd_ >= 0; }
  void releaseWaitingReader() const noexcept;

  std::filesystem::path path_;
  std::unique_ptr<ReplacingFile> replacing_;
  int fd_ = -1;
  bool atLinkEnd_ = false;  // the replacing file goes where a link that named nothing leads
  bool committed_ = false;
};

}  // namespace orvane::cli::platform
