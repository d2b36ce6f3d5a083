#pragma once
// login: signs in to a server as a user or as a client application, or obtains a token for another client.
#include <optional>
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli {

class LoginCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "login";
  static constexpr std::string_view DESCRIPTION = "Connect to a Orvane server either as a user or as a client.";

  static constexpr const char* EXAMPLE_URI = "https://orvane.example.com";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  std::optional<norix::marshalling::Uri> uri_;
  std::optional<std::string> clientId_;
  std::optional<std::string> clientSecret_;
  std::optional<bool> storeSecret_;
  std::optional<bool> clientAuthentication_;
  std::optional<std::string> targetClientId_;
};

}  // namespace orvane::cli
