#pragma once
// Reads the words of a command line against the command model and yields the chosen command with its options
// filled in, or fails with a usage error (ParseException).
//
// Hand-written rather than built on a general parser library: the rules here are exact and few (a value is the
// next word even when it starts with a dash unless it is itself an option of the command, a line that names
// no command goes whole to the help command, occurrences are counted per option), and the messages and help
// are our own; the library at hand would need most of its behaviour overridden to give them.
#include <memory>
#include <string>
#include <vector>

#include "cli/OrvaneCommand.h"
#include "cli/parser/CommandModel.h"

namespace orvane::cli::parser {

struct ParseResult {
  std::unique_ptr<OrvaneCommand> command;
  const CommandModel* model = nullptr;
  const GroupModel* group = nullptr;  // null for a top-level command
};

class CommandLineParser {
 public:
  explicit CommandLineParser(const ProgramModel& program) : program_(program) {}

  ParseResult parse(const std::vector<std::string>& words) const;

 private:
  const ProgramModel& program_;
};

}  // namespace orvane::cli::parser
