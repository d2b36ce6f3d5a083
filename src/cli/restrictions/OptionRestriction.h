#pragma once
// A rule on an option that the parser checks while it reads the command line; a violation is a usage error.
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cli::restrictions {

class OptionRestriction {
 public:
  virtual ~OptionRestriction() = default;
  // One occurrence of the option; count is the number of occurrences so far, this one included.
  virtual void checkOccurrence(std::string_view /*option*/, int /*count*/) const {}
  // The raw text of one occurrence's value, after it converted.
  virtual void checkValue(std::string_view /*option*/, std::string_view /*value*/) const {}
  // A sentence the help shows under the option, or none.
  virtual std::optional<std::string> helpNote() const { return std::nullopt; }
};

}  // namespace orvane::cli::restrictions
