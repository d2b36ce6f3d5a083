#pragma once
// switch: makes another stored session the active one.
#include <cstdint>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class SwitchCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "switch";
  static constexpr std::string_view DESCRIPTION = "Switch between authentication sessions.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::int32_t index_ = 0;
};

}  // namespace orvane::cli
