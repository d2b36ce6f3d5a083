#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli {

void AbstractOrvaneOutputCommand::declare(CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options.value("--output", output_, "Select the output format.")
      .label("format")
      .allowedValues({std::string(OUTPUT_JSON), std::string(OUTPUT_PLAIN), std::string(OUTPUT_DETAIL),
                      std::string(OUTPUT_CSV)})
      .once();
}

}  // namespace orvane::cli
