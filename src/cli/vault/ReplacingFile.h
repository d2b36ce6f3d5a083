#pragma once
// A file that replaces its target only once it is complete: the bytes go to a temporary file beside the target
// (owner-only, created exclusively), which `commit` flushes to disk and renames over the target. Until then,
// and whenever writing fails or the object is dropped without `commit`, any earlier file at the target stays
// as it was and the temporary file is removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::cli::vault {

class ReplacingFile {
 public:
  explicit ReplacingFile(std::filesystem::path target) : target_(std::move(target)) {}
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Appends the bytes; the temporary file is created with the first call. Failures are IOException.
  void write(std::string_view bytes);
  // Flushes, closes and renames the file into place (an empty file when nothing was written).
  void commit();

  const std::filesystem::path& target() const { return target_; }

 private:
  void open();
  void discard() noexcept;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace orvane::cli::vault
