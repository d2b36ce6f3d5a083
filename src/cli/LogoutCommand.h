#pragma once
// logout: ends one session (the active one unless --index names another) or, with --all, every session.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class LogoutCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "logout";
  static constexpr std::string_view DESCRIPTION = "Disconnect from a Orvane server, discarding the credentials.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<std::int32_t> index_;
  bool all_ = false;
};

}  // namespace orvane::cli
