#pragma once
// Restrictions on option values: a fixed set of words, an exact or maximum length, an integer range, and
// files that must exist and be readable, or be writable.
#include <cstdint>
#include <string>
#include <vector>

#include "cli/restrictions/OptionRestriction.h"

namespace orvane::cli::restrictions {

// One of the given words, compared exactly (case-sensitive).
class AllowedValues final : public OptionRestriction {
 public:
  explicit AllowedValues(std::vector<std::string> values) : values_(std::move(values)) {}
  void checkValue(std::string_view option, std::string_view value) const override;
  const std::vector<std::string>& values() const { return values_; }

 private:
  std::vector<std::string> values_;
};

// Lengths count UTF-16 code units, as the server counts them.
class ExactLength final : public OptionRestriction {
 public:
  explicit ExactLength(std::size_t length) : length_(length) {}
  void checkValue(std::string_view option, std::string_view value) const override;

 private:
  std::size_t length_;
};

class MaxLength final : public OptionRestriction {
 public:
  explicit MaxLength(std::size_t length) : length_(length) {}
  void checkValue(std::string_view option, std::string_view value) const override;
  std::optional<std::string> helpNote() const override;

 private:
  std::size_t length_;
};

class IntegerRange final : public OptionRestriction {
 public:
  IntegerRange(std::int64_t min, std::int64_t max) : min_(min), max_(max) {}
  void checkValue(std::string_view option, std::string_view value) const override;
  std::optional<std::string> helpNote() const override;

 private:
  std::int64_t min_;
  std::int64_t max_;
};

// The path names an existing file, other than a directory, that this process may read (a pipe and
// /dev/stdin included).
class ExistingReadableFile final : public OptionRestriction {
 public:
  void checkValue(std::string_view option, std::string_view value) const override;
};

// The path names a file this process may write, following links as opening it does: an existing writable file
// other than a directory, or a new one in a writable directory.
class WritableFile final : public OptionRestriction {
 public:
  void checkValue(std::string_view option, std::string_view value) const override;
};

}  // namespace orvane::cli::restrictions
