#pragma once
// A file that replaces its target only once it is complete: the bytes go to a temporary file beside the target
// (owner-only whatever the umask), which `commit` flushes to disk and renames over the target. Until then, and
// whenever writing fails or the object is dropped without `commit`, any earlier file at the target stays as it
// was and no temporary file is left.
//
// Where the file system allows, the temporary file has no name until it is complete, so not even a kill that no
// handler sees leaves a partial copy; it gets a name only just before the rename. Elsewhere it is named from the
// start. A named temporary file is registered with the signal handler, which removes it when a signal ends the
// run. A name that exists already is never touched: another one is tried.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::cli::platform {

// Renames `from` to `to` only where `to` is free (0, else -1 and errno; EEXIST when it is taken). Where the file
// system has no such rename: a hard link, which never replaces either, and the removal of the old name.
int renameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

class ReplacingFile {
 public:
  enum class Temporary {
    UnnamedWherePossible,
    Named,  // a name from the start, as on file systems without unnamed files
  };

  // The letters or digits that end a temporary name.
  static constexpr std::size_t SUFFIX_LENGTH = 6;

  // Temporary names are "." + the target's name + "." + `mark` + the random suffix: a caller that removes
  // copies a killed run left behind gives its own mark, so that no other name has their shape.
  explicit ReplacingFile(std::filesystem::path target, Temporary kind = Temporary::UnnamedWherePossible,
                         std::string mark = {})
      : target_(std::move(target)), kind_(kind), mark_(std::move(mark)) {}
  virtual ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Appends the bytes; the temporary file is created with the first call. Failures are IOException.
  void write(std::string_view bytes);
  // Flushes, closes and renames the file into place (an empty file when nothing was written).
  void commit();
  // As commit, but only where the target's name is free: a file that appeared there meanwhile stays as it is,
  // and the commit fails (File exists).
  void commitAsNew();

  const std::filesystem::path& target() const { return target_; }
  // The temporary file's name while it has one, else empty.
  const std::filesystem::path& temporaryName() const { return temporary_; }

 protected:
  // The random part of the next temporary name to try.
  virtual std::string nextSuffix();

 private:
  std::filesystem::path directory() const;
  std::filesystem::path nextName();
  void open();
  void createNamed();
  void nameUnnamed();
  void place(bool replacing);
  [[noreturn]] void failAndDiscard(int error);
  void discard() noexcept;

  std::filesystem::path target_;
  Temporary kind_;
  std::string mark_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  int slot_ = -1;  // the signal handler's entry for the temporary name
  bool unnamed_ = false;
  bool committed_ = false;
};

}  // namespace orvane::cli::platform
