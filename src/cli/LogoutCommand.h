#pragma once
// logout: ends one session (the active one unless --index names another) or, with --all, every session.
#include <cstdint>
#include <optional>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class LogoutCommand : public AbstractOrvaneCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<std::int32_t> index_;
  bool all_ = false;
};

}  // namespace orvane::cli
