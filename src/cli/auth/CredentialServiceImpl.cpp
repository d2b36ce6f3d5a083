#include "cli/auth/CredentialServiceImpl.h"

#include <algorithm>
#include <chrono>

#include "cli/BuildSettings.h"
#include "cli/CLIEnvironment.h"
#include "cli/rest/AccountRestClient.h"
#include "cli/rest/AuthRestClient.h"
#include "cli/rest/ClientRestClient.h"
#include "cli/rest/TokenAnswer.h"
#include "cli/rest/UriBuilder.h"
#include "cli/storage/StorageEngine.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Utf8.h"

namespace orvane::cli::auth {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;

void CredentialServiceImpl::init() {
  activeCredential_.reset();
  pinnedToken_.reset();
  storedCredentials_ = storage().readCredentials();
  if (!storedCredentials_) {
    storedCredentials_ = std::make_shared<StoredCredentials>();
    return;
  }
  const auto& lastActive = storedCredentials_->getLastActive();
  if (!lastActive) return;
  if (const auto* session = storedCredentials_->getCredentials()->get(*lastActive)) activeCredential_ = *session;
}

void CredentialServiceImpl::terminate() {
  if (!storedCredentials_) {
    activeCredential_.reset();
    storage().wipe();
    return;
  }
  if (activeCredential_) {
    if (!activeCredential_->isStoreSecret()) activeCredential_->setClientSecret(std::nullopt);
    auto& sessions = storedCredentials_->getCredentials();
    if (!sessions) sessions.emplace();
    // A session read under a key other than its index stays under that key here, so that it neither
    // displaces the session under its index nor stands twice: the storage moves it to its index.
    std::optional<std::int32_t> key;
    for (const auto& [stored, session] : *sessions)
      if (session == activeCredential_) key = stored;
    if (!key) {
      key = activeCredential_->getIndex();
      sessions->put(*key, activeCredential_);
    }
    storedCredentials_->setLastActive(key);
    activeCredential_.reset();
  }
  auto store = std::move(storedCredentials_);
  storedCredentials_.reset();
  storage().writeCredentials(*store);
}

namespace {

// Session keys compare texts exactly; two absent values are equal.
bool sameText(const std::optional<std::string>& a, const std::optional<std::string>& b) { return a == b; }

// What the session keeps goes into the credentials file, which only UTF-8 text may enter: one byte that is not
// would make the whole file unreadable for the next run, and every session in it with it.
void requireUtf8(const std::optional<std::string>& text, const char* what) {
  if (text && !norix::commons::isUtf8(*text))
    throw IllegalArgumentException(std::string("The ") + what + " is not UTF-8 text.");
}

}  // namespace

void CredentialServiceImpl::login(const std::optional<std::string>& uri, const std::optional<std::string>& clientId,
                                  const std::optional<std::string>& clientSecret, std::optional<bool> storeSecret,
                                  std::optional<bool> clientCredentials,
                                  const std::optional<std::string>& targetClientId) {
  if (!uri && (!activeCredential_ || !activeCredential_->getUri()))
    throw IllegalStateException(std::string("URI is required to login."));
  if (targetClientId && clientCredentials.value_or(false))
    throw IllegalStateException(std::string("Client authentication cannot be combined with a target client."));
  requireUtf8(clientId, "client id");
  requireUtf8(targetClientId, "target client id");
  auto previous = activeCredential_;
  initActiveCredential(uri, clientId, targetClientId, clientCredentials);
  auto& session = *activeCredential_;
  // Only the chosen session tells whether its client needs the secret: the built-in client's login ignores a
  // given one, whatever its bytes, and reads no "-".
  if (session.isClientSecretRequired(build::kBuiltInClientId)) {
    if (clientSecret) {
      try {
        session.setClientSecret(readSecret(clientSecret));
      } catch (...) {
        // A refused secret, or none read at the prompt, stores nothing: the choice is undone (it changed no
        // stored session's fields, as they already held the key, and a new session enters the store only as the
        // active one).
        activeCredential_ = previous;
        throw;
      }
    }
    if (storeSecret.value_or(false)) session.setStoreSecret(true);
  }
  aquireAccessToken({});
  storage().markSignedIn(session);
}

void CredentialServiceImpl::initActiveCredential(const std::optional<std::string>& uri,
                                                 const std::optional<std::string>& clientId,
                                                 const std::optional<std::string>& targetClientId,
                                                 std::optional<bool> clientCredentials) {
  auto previous = activeCredential_;
  std::optional<std::string> address = uri ? std::optional<std::string>(rest::toAsciiUri(*uri)) : std::nullopt;
  if (targetClientId) {
    // A session of the target client is reused only for the server (and client) asked for.
    auto fits = [&](const StoredCredential& s) {
      return sameText(s.getTargetClientId(), targetClientId) && (!address || sameText(s.getUri(), address)) &&
             (!clientId || sameText(s.getClientId(), clientId));
    };
    if (activeCredential_ && fits(*activeCredential_)) return;
    for (const auto& session : getAllCredentials()) {
      if (fits(*session)) {
        activeCredential_ = session;
        return;
      }
    }
    activeCredential_.reset();
  } else {
    if (!uri && !clientId && activeCredential_) return;
    activeCredential_.reset();
  }

  std::optional<std::string> keyUri = address ? address : (previous ? previous->getUri() : std::nullopt);
  std::optional<std::string> keyClientId = clientId ? clientId : std::optional<std::string>(build::kBuiltInClientId);
  bool keyGrant = clientCredentials.value_or(false);

  std::shared_ptr<StoredCredential> taken;
  for (const auto& session : getAllCredentials()) {
    if (sameText(session->getUri(), keyUri) && sameText(session->getClientId(), keyClientId) &&
        sameText(session->getTargetClientId(), targetClientId) && session->isClientCredentialsGrant() == keyGrant) {
      taken = session;
      break;
    }
  }
  if (!taken) taken = std::make_shared<StoredCredential>();
  taken->setUri(keyUri);
  taken->setClientId(keyClientId);
  taken->setTargetClientId(targetClientId);
  taken->setClientCredentialsGrant(keyGrant);
  if (taken->getIndex() == 0) {
    CredentialMap stored;
    for (const auto& session : getAllCredentials()) stored.put(session->getIndex(), session);
    taken->setIndex(storage::nextSessionIndex(stored));
  }
  activeCredential_ = taken;
}

std::string CredentialServiceImpl::aquireAccessToken(const AuthenticationAttributes& attributes) {
  if (!activeCredential_) throw IllegalStateException(std::string("Client is not connected, login first"));
  auto session = activeCredential_;  // kept alive through the look-up below
  if (attributes.empty()) {
    if (pinnedToken_ && session->getAccessToken() == pinnedToken_) return *pinnedToken_;
    const auto& token = session->getAccessToken();
    const auto& expiry = session->getAccessTokenExpiresAt();
    if (token && expiry && !(env().now() > *expiry)) return *token;
  }

  env().vlog("Need to fetch new access token");
  Grant grant = chooseGrant(*session);
  rest::TokenAnswer answer = obtain(grant, *session, attributes);
  check(answer);
  store(*session, answer, grant);

  // The look-up below asks for the token again and must get this one, whatever its lifetime says; a token
  // whose lifetime the server left out serves the rest of the run instead of being fetched again and again.
  std::string token = *answer.accessToken();
  bool knownLifetime = answer.lifetime().has_value();
  pinnedToken_ = token;
  struct Unpin {
    std::optional<std::string>& pin;
    bool keep;
    ~Unpin() {
      if (!keep) pin.reset();
    }
  } unpin{pinnedToken_, !knownLifetime};
  if (!knownLifetime) env().vlog("The token answer gives no usable lifetime; the token serves this run only");
  lookUpParty(*session);
  return token;
}

CredentialServiceImpl::Grant CredentialServiceImpl::chooseGrant(const StoredCredential& session) {
  if (session.isClientCredentialsGrant()) return Grant::ClientCredentials;
  if (session.getRefreshToken()) {
    if (session.getClientSecret()) return Grant::RefreshToken;
    // The refresh grant needs the client secret; without one the user signs in again instead.
    env().vlog("No client secret to refresh the access token with, signing in again");
  }
  return Grant::DeviceAuthorization;
}

rest::TokenAnswer CredentialServiceImpl::obtain(Grant& grant, const StoredCredential& session,
                                                const AuthenticationAttributes& attributes) {
  switch (grant) {
    case Grant::ClientCredentials:
      // The attributes are not sent: a client application signs in by its secret alone.
      env().vlog("Fetching access token using client credentials grant");
      return authClient().fetchAccessTokenUsingClientCredentials(session);
    case Grant::RefreshToken: {
      env().vlog("Fetching access token using refresh token");
      rest::TokenAnswer answer = authClient().fetchAccessTokenUsingRefreshToken(session);
      if (!answer.isError()) return answer;
      // A refused refresh is no failure: the user signs in again.
      env().vlog("Token refresh failed: " + answer.text());
      grant = Grant::DeviceAuthorization;
      break;
    }
    case Grant::DeviceAuthorization:
      break;
  }
  env().vlog("Fetching access token using device authorization grant");
  return authClient().fetchAccessTokenUsingDeviceAuthorization(session, attributes);
}

void CredentialServiceImpl::check(const rest::TokenAnswer& answer) {
  const auto& token = answer.accessToken();
  if (answer.isError() || !token || token->empty())
    throw IllegalStateException("Authentication failed: " + answer.text());
  // A credential that could end a header line, carry anything but printable ASCII or outgrow a request header is
  // never stored or sent.
  if (auto fault = answer.invalidCredential()) {
    env().vlog("The token answer's \"" + std::string(fault->member) + "\" " + std::string(fault->reason));
    throw IllegalStateException("Authentication failed: " + answer.text());
  }
}

void CredentialServiceImpl::store(StoredCredential& session, const rest::TokenAnswer& answer, Grant grant) {
  session.setAccessToken(answer.accessToken());
  if (answer.vaultSession()) session.setVaultSession(answer.vaultSession());
  // Without a usable lifetime the token counts as expired at once; the run keeps it through pinnedToken_.
  auto now = env().now();
  session.setAccessTokenExpiresAt(answer.lifetime() ? now + *answer.lifetime() : now);
  if (answer.refreshToken())
    session.setRefreshToken(answer.refreshToken());
  else if (grant != Grant::RefreshToken)
    session.setRefreshToken(std::nullopt);  // a refresh may keep the old one (the server need not issue a new one)
}

void CredentialServiceImpl::lookUpParty(StoredCredential& session) {
  if (session.isClientCredentialsGrant()) {
    auto client = clientClient().me();
    session.setUsername(client->getName());
    storeParty(session, client->getLink(norix::restcontract::Link::SELF));
  } else if (!session.getTargetClientId()) {
    auto account = accountClient().me();
    session.setUsername(account->getUsername());
    storeParty(session, account->getLink(norix::restcontract::Link::SELF));
  }
}

void CredentialServiceImpl::storeParty(StoredCredential& session,
                                       const std::optional<norix::restcontract::Link>& self) {
  if (!self || !self->getHref())
    throw IllegalStateException(std::string("The server's answer for the signed-in party has no \"self\" link."));
  session.setAuthPartyUri(rest::toAsciiUri(self->getHref()->str()));
  session.setAuthPartyId(self->getId());
}

std::optional<std::string> CredentialServiceImpl::getVaultSession(bool renew) {
  if (!activeCredential_) return std::nullopt;
  auto session = activeCredential_;
  if (renew && !(pinnedToken_ && session->getAccessToken() == pinnedToken_)) {
    const auto& expiry = session->getAccessTokenExpiresAt();
    if (!expiry || env().now() > *expiry) {
      if (session->getClientSecret())
        unlockVault(std::nullopt);
      else
        session->setVaultSession(std::nullopt);
    }
  }
  return session->getVaultSession();
}

void CredentialServiceImpl::unlockVault(const std::optional<std::string>& secret) {
  if (!activeCredential_) throw IllegalStateException(std::string("Client is not connected, login first"));
  auto session = activeCredential_;
  if (session->isClientSecretRequired(build::kBuiltInClientId)) {
    if (secret) session->setClientSecret(readSecret(secret));
    if (!session->getClientSecret())
      throw IllegalStateException(std::string("Cannot unlock vault, no secret stored/given."));
  }
  session->setAccessToken(std::nullopt);
  pinnedToken_.reset();
  aquireAccessToken({});
}

void CredentialServiceImpl::lockVault() {
  if (!activeCredential_) throw IllegalStateException(std::string("Client is not connected, login first"));
  activeCredential_->setVaultSession(std::nullopt);
  storage().markVaultLocked(*activeCredential_);
}

void CredentialServiceImpl::revoke(const StoredCredential& session) { authClient().logout(session); }

void CredentialServiceImpl::assertAuthenticatedToOrvane() const {
  if (!activeCredential_ || !activeCredential_->getUri())
    throw IllegalStateException(std::string("Client is not connected, login first"));
  if (activeCredential_->getTargetClientId())
    throw IllegalStateException(
        std::string("Credentials with a target client cannot be used to communicate with Calvost Orvane itself."));
}

void CredentialServiceImpl::assertUserAuthenticatedToOrvane() const {
  assertAuthenticatedToOrvane();
  if (activeCredential_->isClientCredentialsGrant())
    throw IllegalStateException(std::string("The active session is not authenticated as a user."));
}

SignedInParty CredentialServiceImpl::getSignedInParty() const {
  if (!activeCredential_) return {};
  return {activeCredential_->isClientCredentialsGrant(), activeCredential_->getAuthPartyUri(),
          activeCredential_->getAuthPartyId()};
}

std::vector<std::shared_ptr<StoredCredential>> CredentialServiceImpl::getAllCredentials() const {
  std::vector<std::shared_ptr<StoredCredential>> all;
  if (!storedCredentials_ || !storedCredentials_->getCredentials()) return all;
  for (const auto& [index, session] : *storedCredentials_->getCredentials()) all.push_back(session);
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
  return all;
}

void CredentialServiceImpl::clearTokens() {
  if (!activeCredential_) return;
  activeCredential_->setAccessToken(std::nullopt);
  activeCredential_->setRefreshToken(std::nullopt);
}

std::optional<std::string> CredentialServiceImpl::readSecret(const std::optional<std::string>& argument) {
  std::optional<std::string> secret = argument && *argument == "-" ? env().readSecret() : argument;
  requireUtf8(secret, "client secret");
  return secret;
}

std::shared_ptr<StoredCredential> CredentialServiceImpl::sessionOf(std::int32_t index) const {
  if (!storedCredentials_ || !storedCredentials_->getCredentials()) return nullptr;
  // A file edited by hand may hold two sessions of one index: the one under that key keeps it, and the
  // storage gives the other a new one, so only the first stands for the index.
  if (const auto* under = storedCredentials_->getCredentials()->get(index); under && (*under)->getIndex() == index)
    return *under;
  for (const auto& session : getAllCredentials())
    if (session->getIndex() == index) return session;
  return nullptr;
}

void CredentialServiceImpl::logout(std::optional<std::int32_t> index) {
  if (index) {
    if (auto session = sessionOf(*index)) logout(session);
    return;
  }
  for (const auto& session : getAllCredentials())
    if (session->getAccessToken()) revoke(*session);
  storedCredentials_.reset();
  activeCredential_.reset();
}

void CredentialServiceImpl::logoutActive() {
  if (!activeCredential_) throw IllegalArgumentException(std::string("No active session to logout."));
  logout(activeCredential_);
}

void CredentialServiceImpl::logout(std::shared_ptr<StoredCredential> session) {
  if (session->getAccessToken()) revoke(*session);
  if (!storedCredentials_) return;
  if (session == activeCredential_) {
    storedCredentials_->setLastActive(std::nullopt);
    activeCredential_.reset();
  }
  auto& sessions = storedCredentials_->getCredentials();
  if (!sessions) return;
  CredentialMap kept;
  for (auto& [key, stored] : *sessions)
    if (stored != session) kept.put(key, stored);
  sessions = std::move(kept);
}

void CredentialServiceImpl::switchTo(std::int32_t index) {
  auto session = sessionOf(index);
  if (!session) throw IllegalArgumentException("Session " + std::to_string(index) + " does not exist.");
  activeCredential_ = session;
}

}  // namespace orvane::cli::auth
