/*
 * Adds --output to the base options and keeps the chosen word and its form in step.
 */
#include "cli/AbstractOrvaneOutputCommand.h"

namespace orvane::cli {

void AbstractOrvaneOutputCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  parser::OptionModel& output = options.value("--output", output_, "Select the output format.");
  // The earlier assign must run first, since formOf reads the output_ it stores.
  output.assign = [this, assignWord = std::move(output.assign)](std::string_view raw) {
    assignWord(raw);
    form_ = print::formOf(output_);
  };
  output.label("format")
      .allowedValues({std::string(print::OUTPUT_JSON), std::string(print::OUTPUT_PLAIN),
                      std::string(print::OUTPUT_DETAIL), std::string(print::OUTPUT_CSV)})
      .once();
}

}  // namespace orvane::cli
