#include "cli/auth/CredentialServiceImpl.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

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
    storedCredentials_->setLastActive(activeCredential_->getIndex());
    auto& sessions = storedCredentials_->getCredentials();
    if (!sessions) sessions.emplace();
    sessions->put(activeCredential_->getIndex(), activeCredential_);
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
  requireUtf8(clientSecret, "client secret");
  initActiveCredential(uri, clientId, targetClientId, clientCredentials);
  auto& session = *activeCredential_;
  if (session.isClientSecretRequired(build::kBuiltInClientId)) {
    if (clientSecret) session.setClientSecret(readSecret(clientSecret));
    if (storeSecret.value_or(false)) session.setStoreSecret(true);
  }
  aquireAccessToken({});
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
  rest::TokenAnswer answer;
  bool fromRefresh = false;
  if (session->isClientCredentialsGrant()) {
    env().vlog("Fetching access token using client credentials grant");
    answer = authClient().fetchAccessTokenUsingClientCredentials(*session);
  } else {
    bool signIn = true;
    if (session->getRefreshToken()) {
      if (!session->getClientSecret()) {
        // The refresh grant needs the client secret; without one the user signs in again instead.
        env().vlog("No client secret to refresh the access token with, signing in again");
      } else {
        env().vlog("Fetching access token using refresh token");
        answer = authClient().fetchAccessTokenUsingRefreshToken(*session);
        if (rest::hasMember(answer, "error")) {
          env().vlog("Token refresh failed: " + rest::tokenAnswerText(answer));
        } else {
          signIn = false;
          fromRefresh = true;
        }
      }
    }
    if (signIn) {
      env().vlog("Fetching access token using device authorization grant");
      answer = authClient().fetchAccessTokenUsingDeviceAuthorization(*session, attributes);
    }
  }
  auto text = [&answer](std::string_view name) -> std::optional<std::string> {
    auto member = answer.find(std::string(name));
    if (member == answer.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
  };
  if (rest::hasMember(answer, "error") || !text("access_token") || text("access_token")->empty())
    throw IllegalStateException("Authentication failed: " + rest::tokenAnswerText(answer));
  // A credential that could end a header line (or carry anything but printable ASCII) is never stored or sent.
  if (auto member = rest::invalidCredentialMember(answer)) {
    env().vlog("The token answer's \"" + *member + "\" holds a character outside printable ASCII");
    throw IllegalStateException("Authentication failed: " + rest::tokenAnswerText(answer));
  }

  std::string token = *text("access_token");
  session->setAccessToken(token);
  if (auto vault = text(rest::VAULT_SESSION_MEMBER)) session->setVaultSession(vault);
  // The lifetime in whole seconds; anything else (missing, not a number, under a second) counts as unknown.
  // A hundred years at most, so that any number the server sends converts to whole seconds.
  constexpr double kLongestLifetime = 100.0 * 366 * 24 * 3600;
  std::optional<std::int64_t> lifetime;
  if (auto member = answer.find("expires_in"); member != answer.end() && member->is_number()) {
    double seconds = member->get<double>();
    if (seconds >= 1) lifetime = static_cast<std::int64_t>(std::min(seconds, kLongestLifetime));
  }
  bool knownLifetime = lifetime.has_value();
  auto now = env().now();
  session->setAccessTokenExpiresAt(knownLifetime ? now + std::chrono::seconds(*lifetime) : now);
  if (auto refresh = text("refresh_token"))
    session->setRefreshToken(refresh);
  else if (!fromRefresh)
    session->setRefreshToken(std::nullopt);  // a refresh may keep the old one (the server need not issue a new one)

  // The look-up below asks for the token again and must get this one, whatever its lifetime says; a token
  // whose lifetime the server left out serves the rest of the run instead of being fetched again and again.
  pinnedToken_ = token;
  struct Unpin {
    std::optional<std::string>& pin;
    bool keep;
    ~Unpin() {
      if (!keep) pin.reset();
    }
  } unpin{pinnedToken_, !knownLifetime};
  if (!knownLifetime) env().vlog("The token answer gives no usable lifetime; the token serves this run only");

  if (session->isClientCredentialsGrant()) {
    auto client = clientClient().me();
    session->setUsername(client->getName());
    storeParty(*session, client->getLink(norix::restcontract::Link::SELF));
  } else if (!session->getTargetClientId()) {
    auto account = accountClient().me();
    session->setUsername(account->getUsername());
    storeParty(*session, account->getLink(norix::restcontract::Link::SELF));
  }
  return token;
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

bool CredentialServiceImpl::isAuthenticated() const {
  return activeCredential_ && activeCredential_->getUri().has_value();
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

void CredentialServiceImpl::logout(std::optional<std::int32_t> index) {
  for (const auto& session : getAllCredentials())
    if ((!index || session->getIndex() == *index) && session->getAccessToken()) revoke(*session);

  if (!index) {
    storedCredentials_.reset();
    activeCredential_.reset();
    return;
  }
  if (!storedCredentials_) return;
  if (storedCredentials_->getLastActive() == index) {
    storedCredentials_->setLastActive(std::nullopt);
    activeCredential_.reset();
  }
  auto& sessions = storedCredentials_->getCredentials();
  if (!sessions) return;
  // Removed by its index member, which every file this program writes keeps equal to its key.
  CredentialMap kept;
  for (auto& [key, session] : *sessions)
    if (session->getIndex() != *index) kept.put(key, session);
  sessions = std::move(kept);
}

void CredentialServiceImpl::switchTo(std::int32_t index) {
  for (const auto& session : getAllCredentials()) {
    if (session->getIndex() == index) {
      activeCredential_ = session;
      return;
    }
  }
  throw IllegalArgumentException("Session " + std::to_string(index) + " does not exist.");
}

}  // namespace orvane::cli::auth
