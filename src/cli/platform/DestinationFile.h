#pragma once
// The file a command writes where its path leads, resolved as the kernel resolves it: the path is opened
// following links and judged by what the descriptor is, never by reading links here.
//
// - A regular file, also at the end of links, is replaced through a ReplacingFile in its own directory, so a link
//   stays a link and the file it names gets the content; a failure leaves the earlier file as it was.
// - A missing path is created the same way. A link that names nothing gets the file it names created, as a plain
//   open would; that file is removed again when the writing fails or a signal ends the run.
// - Any other existing file but a directory (a device, a FIFO) is opened for writing and written directly: no
//   temporary file, no rename, its mode and owner untouched. A FIFO without a reader waits for one.
// - A directory fails, as every other failure, with an IOException naming the path.
//
// The file is opened with the first write (or the commit, when nothing is written).
#include <filesystem>
#include <memory>
#include <string_view>

#include <sys/types.h>

#include "cli/platform/ReplacingFile.h"

namespace orvane::cli::platform {

class DestinationFile {
 public:
  explicit DestinationFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~DestinationFile();
  DestinationFile(const DestinationFile&) = delete;
  DestinationFile& operator=(const DestinationFile&) = delete;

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
  void discardCreated() noexcept;
  // Leaves the created file where it is and takes it off the signal handler's list.
  void forgetCreated() noexcept;

  std::filesystem::path path_;
  std::unique_ptr<ReplacingFile> replacing_;
  int fd_ = -1;
  // The file this run created at the end of a link that named nothing, until the commit replaces it.
  std::filesystem::path created_;
  dev_t createdDevice_ = 0;
  ino_t createdInode_ = 0;
  int createdSlot_ = -1;
  bool committed_ = false;
};

}  // namespace orvane::cli::platform
