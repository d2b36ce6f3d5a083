#pragma once
// The sessions of one run: loaded from the credentials file at the start, worked on by the command, written
// back (or the file deleted after every session was logged out at once) at the end.
#ifdef ORVANE_REST_LAYER
#error "The REST layer reaches the sessions through rest::CredentialProvider, never through the credential service."
#endif
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/ServiceAccess.h"
#include "cli/rest/CredentialProvider.h"
#include "cli/rest/TokenAnswer.h"
#include "cli/storage/StoredCredentials.h"
#include "norix/restcontract/Link.h"

namespace orvane::cli::auth {

using storage::CredentialMap;
using storage::StoredCredential;
using storage::StoredCredentials;

// Extra OAuth 2.0 parameters for the device-authorization request: name to values.
using AuthenticationAttributes = rest::AuthenticationAttributes;

// Who the active session signed in as: what the resource commands need of it, so that they never read the stored
// session itself.
struct SignedInParty {
  bool clientCredentialsGrant = false;  // a client application, not a user
  std::optional<std::string> uri;       // the address of its "self" link
  std::optional<std::int64_t> id;       // the number of that link
};

class CredentialServiceImpl : public ServiceAccess, public rest::CredentialProvider {
 public:
  // Start of the run: the stored sessions, and the last active one made active.
  void init();
  // End of the run: the active session goes back into the store (without its client secret unless it is to
  // be kept) and the store is written, or the file is deleted after all sessions were logged out at once.
  void terminate();

  // Sign-in and tokens.
  void login(const std::optional<std::string>& uri, const std::optional<std::string>& clientId,
             const std::optional<std::string>& clientSecret, std::optional<bool> storeSecret,
             std::optional<bool> clientCredentials, const std::optional<std::string>& targetClientId);
  void initActiveCredential(const std::optional<std::string>& uri, const std::optional<std::string>& clientId,
                            const std::optional<std::string>& targetClientId, std::optional<bool> clientCredentials);
  using rest::CredentialProvider::aquireAccessToken;
  std::string aquireAccessToken(const AuthenticationAttributes& attributes) override;
  std::optional<std::string> getVaultSession(bool renew) override;
  void unlockVault(const std::optional<std::string>& secret);
  void lockVault();

  // "Client is not connected, login first" without a session with a server address; a session for a target
  // client cannot address the server itself.
  void assertAuthenticatedToOrvane() const override;
  // As above, and the session must be a user's, not a client application's.
  void assertUserAuthenticatedToOrvane() const;

  // The signed-in party of the active session; all absent without one.
  SignedInParty getSignedInParty() const;
  // The active session (the stored object itself), or null.
  std::shared_ptr<StoredCredential> getActiveCredential() const override { return activeCredential_; }
  // The stored sessions in ascending order of index; a session created in this run is not among them yet.
  std::vector<std::shared_ptr<StoredCredential>> getAllCredentials() const;

  // Drops the active session's access token and refresh token.
  void clearTokens();
  // "-" asks for the secret (once per run); anything else, none included, is returned unchanged.
  std::optional<std::string> readSecret(const std::optional<std::string>& argument);

  // Logs out the session with the index, or every session when none is given.
  void logout(std::optional<std::int32_t> index);
  // Logs out the active session; fails when there is none.
  void logoutActive();
  // Makes the stored session with the index the active one.
  void switchTo(std::int32_t index);

 private:
  // The grant a new token is obtained by; a refused refresh falls back to the device sign-in.
  enum class Grant { ClientCredentials, RefreshToken, DeviceAuthorization };
  Grant chooseGrant(const StoredCredential& session);
  // The answer of the grant, which is updated to the grant that gave it.
  rest::TokenAnswer obtain(Grant& grant, const StoredCredential& session, const AuthenticationAttributes& attributes);
  // "Authentication failed: " and the answer's text form unless the answer brings a token that may be taken.
  void check(const rest::TokenAnswer& answer);
  // The token, its expiry, the refresh token and the vault session of a checked answer.
  void store(StoredCredential& session, const rest::TokenAnswer& answer, Grant grant);
  // The signed-in party of a new token: the client application or the account, none for a target client.
  void lookUpParty(StoredCredential& session);
  // Revokes the session's access token at its server.
  void revoke(const StoredCredential& session);
  // The stored session that stands for the index, or null.
  std::shared_ptr<StoredCredential> sessionOf(std::int32_t index) const;
  // Revokes the session and removes it from the store.
  void logout(std::shared_ptr<StoredCredential> session);  // by value: it may be the active one, reset here
  // Keeps the address and number of the signed-in party's "self" link in the session.
  static void storeParty(StoredCredential& session, const std::optional<norix::restcontract::Link>& self);

  std::shared_ptr<StoredCredentials> storedCredentials_;
  std::shared_ptr<StoredCredential> activeCredential_;
  // A token just obtained that is handed out without looking at its expiry: during the look-up of the
  // signed-in party, and for the rest of the run when the server gave it no usable lifetime.
  std::optional<std::string> pinnedToken_;
};

}  // namespace orvane::cli::auth
