#pragma once
// The frame around the one command line of a run: registry set-up, parsing, the command, the failure report
// and the exit status, and writing the sessions back.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ServiceAccess.h"
#include "cli/parser/CommandModel.h"

namespace orvane::cli {

class OrvaneCLI : public ServiceAccess {
 public:
  // The process entry: closed standard descriptors are occupied first (platform/StandardDescriptors.h), -D words
  // become run-time properties, signals are set up, and everything that escapes the run is reported; never
  // throws. Returns the exit status.
  static int main(int argc, char** argv) noexcept;

  // The outer run: initialises the registry, hands the streams to the environment, runs the command line
  // and writes the sessions back. Status 0, 1 or 2. Failures outside the command (reading the registry,
  // writing the credentials file) escape.
  int exec(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, std::istream& in);

  // The inner run: parses, chooses and runs the command, and reports its failure.
  int exec(const std::vector<std::string>& words);

  // One line per entry of the failure's cause chain: "Kind:message" ("null" for no message).
  static void reportFailure(std::ostream& err, std::exception_ptr failure);

 private:
  parser::ProgramModel globalMetadata_;
};

}  // namespace orvane::cli
