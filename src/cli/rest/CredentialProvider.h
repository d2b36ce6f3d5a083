#pragma once
// What the REST clients need of the run's sessions, and no more: the active session (its server address and
// signed-in party), an access token for it, renewed when it has expired or obtained anew by signing in again
// with the attributes of a sign-in error, and its vault session. The credential service implements it; the REST
// layer never sees the service itself, which in turn uses the REST clients.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli::storage {
class StoredCredential;
}

namespace orvane::cli::rest {

// Extra OAuth 2.0 parameters for the device-authorization request: name to values.
using AuthenticationAttributes = std::map<std::string, std::vector<std::string>>;

class CredentialProvider {
 public:
  virtual ~CredentialProvider() = default;

  // "Client is not connected, login first" without a session with a server address; a session for a target
  // client cannot address the server itself.
  virtual void assertAuthenticatedToOrvane() const = 0;
  // The active session, or null.
  virtual std::shared_ptr<storage::StoredCredential> getActiveCredential() const = 0;
  // The active session's access token: the stored one while it is valid and no attributes are given, else a new
  // one (the attributes go with the device sign-in when the user has to sign in again).
  virtual std::string aquireAccessToken(const AuthenticationAttributes& attributes) = 0;
  std::string aquireAccessToken() { return aquireAccessToken({}); }
  // The active session's vault session, or none; with `renew`, an expired token's vault session is renewed or
  // dropped first.
  virtual std::optional<std::string> getVaultSession(bool renew) = 0;
};

}  // namespace orvane::cli::rest
