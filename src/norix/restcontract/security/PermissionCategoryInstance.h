#pragma once
// One category instance of a permission text: a category name and an instance number, written
// "group(12)"; -4 .. -1 are written NULL, ALL, KEY and NEW.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane::norix::restcontract::security {

class PermissionCategoryInstance {
 public:
  static constexpr std::int64_t NULL_INSTANCE = -4;
  static constexpr std::int64_t ALL = -3;
  static constexpr std::int64_t KEY = -2;
  static constexpr std::int64_t NEW = -1;

  PermissionCategoryInstance(std::string category, std::int64_t instance)
      : category_(std::move(category)), instance_(instance) {}
  // Parses "category(instance)": the category runs up to the first "(", the instance text from after it up to,
  // not including, the last character (whatever that is). Fails with IllegalArgumentException when there is no
  // "(" or nothing after it, and with NumberFormatException for an instance text that is no number.
  explicit PermissionCategoryInstance(std::string_view text);

  // "NULL" -4, "ALL" -3, "KEY" -2, "NEW" -1, otherwise a signed decimal 64-bit number; NumberFormatException else.
  static std::int64_t toLong(std::string_view text);

  const std::string& getCategory() const { return category_; }
  std::int64_t getInstance() const { return instance_; }
  std::string toString() const;
  void appendTo(std::string& out) const;

  friend bool operator==(const PermissionCategoryInstance&, const PermissionCategoryInstance&) = default;
  std::size_t hashCode() const { return std::hash<std::string>{}(category_)*31 + std::hash<std::int64_t>{}(instance_); }

 private:
  std::string category_;
  std::int64_t instance_;
};

}  // namespace orvane::norix::restcontract::security
