#pragma once
// Help generated from the command model: the program's summary, the usage of a group, of a command, or of the
// whole program.
#include <ostream>
#include <string>
#include <vector>

#include "cli/parser/CommandModel.h"

namespace orvane::cli::parser {

class HelpGenerator {
 public:
  static constexpr std::size_t WIDTH = 80;

  explicit HelpGenerator(const ProgramModel& program) : program_(program) {}

  // No words: the summary; the program's name: the full usage; a group: its usage; a group and one of its
  // commands, or a top-level command: that command's usage; anything else: a one-line notice.
  void write(std::ostream& out, const std::vector<std::string>& words, bool includeHidden) const;

  void summary(std::ostream& out, bool includeHidden) const;
  void fullUsage(std::ostream& out, bool includeHidden) const;
  void groupUsage(std::ostream& out, const GroupModel& group, bool includeHidden) const;
  void commandUsage(std::ostream& out, const GroupModel* group, const CommandModel& command, bool includeHidden) const;

 private:
  const ProgramModel& program_;
};

}  // namespace orvane::cli::parser
