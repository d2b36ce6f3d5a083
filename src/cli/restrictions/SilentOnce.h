#pragma once
// The option may be given at most once. Unlike the other restrictions it adds nothing to the help.
#include <memory>

#include "cli/restrictions/OptionRestriction.h"

namespace orvane::cli::restrictions {

class SilentOnce final : public OptionRestriction {
 public:
  static constexpr int MAX_OCCURRENCES = 1;
  void checkOccurrence(std::string_view option, int count) const override;
};

// Hands out the one restriction object that every once-only option shares.
class SilentOnceRestrictionFactory {
 public:
  static std::shared_ptr<const OptionRestriction> create();
};

}  // namespace orvane::cli::restrictions
