#include "cli/restrictions/ValueRestrictions.h"

#include <charconv>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/parser/ParseException.h"

namespace orvane::cli::restrictions {

namespace {

[[noreturn]] void refuse(std::string_view option, std::string_view value, const std::string& reason) {
  throw parser::ParseException("Invalid value for option '" + std::string(option) + "': '" + std::string(value) + "' " +
                               reason);
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    if (i + len > text.size()) len = 1;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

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
  if (!S_ISREG(info.st_mode)) refuse(option, value, "is not a regular file");
  if (::access(path.c_str(), R_OK) != 0) refuse(option, value, "is not readable");
}

void WritableFile::checkValue(std::string_view option, std::string_view value) const {
  std::string path(value);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) refuse(option, value, "is a directory");
    if (::access(path.c_str(), W_OK) != 0) refuse(option, value, "is not writable");
    return;
  }
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::string dir = parent.empty() ? std::string(".") : parent.string();
  if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    refuse(option, value, "cannot be created: its directory does not exist");
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    refuse(option, value, "cannot be created: its directory is not writable");
}

}  // namespace orvane::cli::restrictions
