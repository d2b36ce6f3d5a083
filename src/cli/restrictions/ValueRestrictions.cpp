#include "cli/restrictions/ValueRestrictions.h"

#include <charconv>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/parser/ParseException.h"
#include "norix/commons/Utf8.h"

namespace orvane::cli::restrictions {

// Lengths count UTF-16 code units, as the server counts them.
using norix::commons::utf16Length;

namespace {

[[noreturn]] void refuse(std::string_view option, std::string_view value, const std::string& reason) {
  throw parser::ParseException("Invalid value for option '" + std::string(option) + "': '" + std::string(value) + "' " +
                               reason);
}

}  // namespace

void AllowedValues::checkValue(std::string_view option, std::string_view value) const {
  for (const auto& v : values_)
    if (v == value) return;
  std::string list;
  for (const auto& v : values_) list += (list.empty() ? "" : ", ") + v;
  refuse(option, value, "is not one of " + list);
}

void ExactLength::checkValue(std::string_view option, std::string_view value) const {
  if (utf16Length(value) != length_)
    refuse(option, value, "must be exactly " + std::to_string(length_) + " characters long");
}

void MaxLength::checkValue(std::string_view option, std::string_view value) const {
  if (utf16Length(value) > length_)
    refuse(option, value, "must be at most " + std::to_string(length_) + " characters long");
}

std::optional<std::string> MaxLength::helpNote() const { return "At most " + std::to_string(length_) + " characters."; }

void IntegerRange::checkValue(std::string_view option, std::string_view value) const {
  std::string_view digits = value;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t number = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || ptr != digits.data() + digits.size() || number < min_ || number > max_)
    refuse(option, value, "is not between " + std::to_string(min_) + " and " + std::to_string(max_));
}

std::optional<std::string> IntegerRange::helpNote() const {
  return "From " + std::to_string(min_) + " to " + std::to_string(max_) + ".";
}

void ExistingReadableFile::checkValue(std::string_view option, std::string_view value) const {
  std::string path(value);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) refuse(option, value, "is not an existing file");
  if (S_ISDIR(info.st_mode)) refuse(option, value, "is a directory");
  if (::access(path.c_str(), R_OK) != 0) refuse(option, value, "is not readable");
}

namespace {

// Where a link that names nothing leads: the file a plain open would create. Any other path stays as it is.
std::filesystem::path endOfDanglingLinks(std::filesystem::path path) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) break;
    std::error_code error;
    std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

}  // namespace

void WritableFile::checkValue(std::string_view option, std::string_view value) const {
  // An empty path would pass as a new file in the working directory, and fail only once opened.
  if (value.empty()) refuse(option, value, "names no file");
  std::string path(value);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) refuse(option, value, "is a directory");
    if (::access(path.c_str(), W_OK) != 0) refuse(option, value, "is not writable");
    return;
  }
  // The file is created where the path leads, so a link that names nothing is judged by its end.
  std::filesystem::path parent = endOfDanglingLinks(path).parent_path();
  std::string dir = parent.empty() ? std::string(".") : parent.string();
  if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    refuse(option, value, "cannot be created: its directory does not exist");
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    refuse(option, value, "cannot be created: its directory is not writable");
}

}  // namespace orvane::cli::restrictions
