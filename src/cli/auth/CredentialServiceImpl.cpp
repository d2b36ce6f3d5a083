#include "cli/auth/CredentialServiceImpl.h"

#include <algorithm>

#include "cli/CLIEnvironment.h"
#include "cli/storage/StorageEngine.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::auth {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::RuntimeException;

namespace {
[[noreturn]] void notAvailableYet() { throw RuntimeException(std::string("Not available yet")); }
}  // namespace

void CredentialServiceImpl::init() {
  activeCredential_.reset();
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

void CredentialServiceImpl::login(const std::optional<std::string>&, const std::optional<std::string>&,
                                  const std::optional<std::string>&, std::optional<bool>, std::optional<bool>,
                                  const std::optional<std::string>&) {
  notAvailableYet();
}

void CredentialServiceImpl::initActiveCredential(const std::optional<std::string>&, const std::optional<std::string>&,
                                                 const std::optional<std::string>&, std::optional<bool>) {
  notAvailableYet();
}

std::string CredentialServiceImpl::aquireAccessToken(const AuthenticationAttributes&) { notAvailableYet(); }

std::optional<std::string> CredentialServiceImpl::getVaultSession(bool) { notAvailableYet(); }

void CredentialServiceImpl::unlockVault(const std::optional<std::string>&) { notAvailableYet(); }

void CredentialServiceImpl::lockVault() { notAvailableYet(); }

void CredentialServiceImpl::revoke(const StoredCredential&) {
  // The revocation request joins with the token client; until then a logout is local only.
}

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

std::vector<std::shared_ptr<StoredCredential>> CredentialServiceImpl::getAllCredentials() const {
  std::vector<std::shared_ptr<StoredCredential>> all;
  if (!storedCredentials_ || !storedCredentials_->getCredentials()) return all;
  for (const auto& [index, session] : *storedCredentials_->getCredentials()) all.push_back(session);
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a->getIndex() < b->getIndex(); });
  return all;
}

void CredentialServiceImpl::clearTokens() {
  if (!activeCredential_) return;
  activeCredential_->setAccessToken(std::nullopt);
  activeCredential_->setRefreshToken(std::nullopt);
}

std::optional<std::string> CredentialServiceImpl::readSecret(const std::optional<std::string>& argument) {
  if (argument && *argument == "-") return env().readSecret();
  return argument;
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
