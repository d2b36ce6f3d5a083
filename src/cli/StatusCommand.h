#pragma once
// status: describes every stored session (server, kind, client, who is signed in, token and vault state).
// Reads only; contacts no server.
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"
#include "cli/storage/StoredCredential.h"

namespace orvane::cli {

class StatusCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "status";
  static constexpr std::string_view DESCRIPTION = "Shows the status of the current connection and authentication.";

  std::string getAccessTokenStatus(const storage::StoredCredential& session) const;
  std::string getVaultStatus(const storage::StoredCredential& session) const;

 protected:
  void doRun() override;

 private:
  // An absent expiry (only an edited file holds a token without one) counts as passed: such a token is never
  // used, it is replaced.
  bool expired(const storage::StoredCredential& session) const;
};

}  // namespace orvane::cli
