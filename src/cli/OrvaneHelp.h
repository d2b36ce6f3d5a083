#pragma once
// help: writes the help asked for by the words after it, generated from the command model.
#include <string>
#include <string_view>
#include <vector>

#include "cli/OrvaneCommand.h"
#include "cli/parser/CommandModel.h"

namespace orvane::cli {

class OrvaneHelp : public OrvaneCommand {
 public:
  static constexpr std::string_view NAME = "help";
  static constexpr std::string_view DESCRIPTION = "Display help information.";

  explicit OrvaneHelp(const parser::ProgramModel& model) : model_(model) {}

  void declare(parser::CommandOptions& options) override;
  void run() override;

  const std::vector<std::string>& getCommand() const { return command_; }
  bool isIncludeHidden() const { return includeHidden_; }

 private:
  const parser::ProgramModel& model_;
  std::vector<std::string> command_;
  bool includeHidden_ = false;
};

}  // namespace orvane::cli
