#pragma once
// The OAuth 2.0 side of the client: access tokens by the device-authorization, client-credentials,
// refresh-token and token-exchange grants, revocation at logout, and the server's version. The OAuth requests
// hang directly under the session's server address, carry no bearer token and are judged by their answer's
// members, not by their HTTP status. Nothing of a session is written here.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/rest/AbstractRestClient.h"
#include "cli/rest/TokenAnswer.h"

namespace orvane::cli::storage {
class StoredCredential;
}

namespace orvane::cli::rest {

class AuthRestClient : public AbstractRestClient {
 public:
  using Attributes = std::map<std::string, std::vector<std::string>>;

  static constexpr std::string_view TOKEN_PATH = "login/oauth2/token";
  static constexpr std::string_view DEVICE_AUTHORIZATION_PATH = "login/oauth2/authorizedevice";
  static constexpr std::string_view REVOCATION_PATH = "login/oauth2/revoke";
  static constexpr std::string_view NO_SECRET = "Cannot refresh access token, no secret stored/given.";
  // The pause between polls when the device-authorization answer names none, and what "slow_down" adds.
  static constexpr std::chrono::seconds DEFAULT_INTERVAL{5};
  static constexpr std::chrono::seconds SLOW_DOWN_STEP{5};

  // Shows the sign-in instructions, opens the browser and polls until the user has signed in; the first
  // answer that is not "authorization_pending" or "slow_down" is returned (it may hold another "error").
  TokenAnswer fetchAccessTokenUsingDeviceAuthorization(const storage::StoredCredential& session,
                                                       const Attributes& attributes);
  TokenAnswer fetchAccessTokenUsingClientCredentials(const storage::StoredCredential& session);
  TokenAnswer fetchAccessTokenUsingRefreshToken(const storage::StoredCredential& session);
  // Trades the session's access token for one aimed at its target client; the answer map as received.
  TokenAnswer exchange(const storage::StoredCredential& session);
  // Revokes the session's access token; an unreadable token or an unreachable server is reported on the error
  // stream and the logout goes on locally.
  void logout(const storage::StoredCredential& session);
  // The server's version text ("orvaneVersion" of its "info" answer); no sign-in needed.
  std::string readVersion(const storage::StoredCredential& session);

  TokenAnswer tryFetchAccessTokenForDeviceGrant(const storage::StoredCredential& session,
                                                const std::string& deviceCode);

 private:
  struct Message {
    std::string endpoint;
    std::vector<HttpHeader> headers;
    std::vector<std::pair<std::string, std::string>> form;
  };
  static Message message(const storage::StoredCredential& session, std::string_view path);
  static void basicAuthentication(Message& message, const std::string& clientId, const std::string& secret);
  // HTTP Basic when the session's client needs a secret, else "client_id" in the form.
  static void deviceClientAuthentication(Message& message, const storage::StoredCredential& session);
  AnswerMap request(const Message& message);
};

}  // namespace orvane::cli::rest
