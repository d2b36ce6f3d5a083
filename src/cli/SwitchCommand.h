#pragma once
// switch: makes another stored session the active one.
#include <cstdint>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class SwitchCommand : public AbstractOrvaneCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::int32_t index_ = 0;
};

}  // namespace orvane::cli
