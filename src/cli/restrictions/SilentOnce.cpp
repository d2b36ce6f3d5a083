/*
 * Rejects an option's second occurrence with a usage error; the first passes.
 */
#include "cli/restrictions/SilentOnce.h"

#include "cli/parser/ParseException.h"

namespace orvane::cli::restrictions {

void SilentOnce::checkOccurrence(std::string_view option, int count) const {
  if (count > MAX_OCCURRENCES)
    throw parser::ParseException("Option '" + std::string(option) + "' may be given only once");
}

std::shared_ptr<const OptionRestriction> SilentOnceRestrictionFactory::create() {
  // Built on the first call and then shared, which works because SilentOnce holds no per-option
  // state.
  static const auto shared = std::make_shared<const SilentOnce>();
  return shared;
}

}  // namespace orvane::cli::restrictions
