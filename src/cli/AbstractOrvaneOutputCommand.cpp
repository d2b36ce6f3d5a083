#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli {

void AbstractOrvaneOutputCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options
      .textValue(
          "--output", [this](std::string_view word) { form_ = print::formOf(word); }, "Select the output format.")
      .label("format")
      .allowedValues({std::string(print::OUTPUT_JSON), std::string(print::OUTPUT_PLAIN),
                      std::string(print::OUTPUT_DETAIL), std::string(print::OUTPUT_CSV)})
      .once();
}

}  // namespace orvane::cli
