/*
 * Writes the requested help to the run's output and turns a failed write into an exception. The
 * words and the flag bound in declare() must be filled before run() reads them.
 */
#include "cli/OrvaneHelp.h"

#include <cstring>

#include "cli/CLIEnvironment.h"
#include "cli/parser/HelpGenerator.h"
#include "cli/platform/FdStream.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli {

void OrvaneHelp::declare(parser::CommandOptions& options) {
  options.flag("--include-hidden", includeHidden_, "When set the help output will include hidden commands and options")
      .hide();
  options.words(command_);
}

void OrvaneHelp::run() {
  auto& out = env().out();
  parser::HelpGenerator(model_).write(out, command_, includeHidden_);
  // Flushed before the checks, as buffered text may meet its write error only now.
  out.flush();
  int error = 0;
  if (auto* fdOut = dynamic_cast<platform::FdOStream*>(&out)) error = fdOut->error();
  if (error != 0 || !out) {
    std::exception_ptr cause = std::make_exception_ptr(
        norix::commons::IOException(std::string(error != 0 ? std::strerror(error) : "Write failed")));
    throw norix::commons::RuntimeException(std::string("Error generating usage documentation"), cause);
  }
}

}  // namespace orvane::cli
