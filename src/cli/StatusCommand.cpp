/*
 * Prints one block per stored session, in index order, from the data the credential service holds
 * in memory. doRun() fetches the sessions and the active one, and the helpers turn each session's
 * fields into text. Token and vault states both rest on expired(), which compares the access
 * token's expiry with the environment's clock.
 */
#include "cli/StatusCommand.h"

#include "cli/BuildSettings.h"
#include "cli/CLIEnvironment.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "norix/commons/Text.h"

namespace orvane::cli {

using norix::marshalling::formatInstant;
using storage::StoredCredential;

namespace {

// The names come from the server or from a file anyone with the user's rights may edit: shown escaped.
std::string shown(const std::optional<std::string>& text, std::string_view absent = "null") {
  return text ? norix::commons::ServerText(*text).shown() : std::string(absent);
}

std::string typeLine(const StoredCredential& session) {
  bool builtIn = session.getClientId() && *session.getClientId() == build::kBuiltInClientId;
  if (session.isClientCredentialsGrant()) return "  Type: client credentials grant";
  if (session.getTargetClientId())
    return builtIn ? "  Type: user authenticated on target clien, default CLI"
                   : "  Type: user authenticated on target client, custom CLI client";
  return builtIn ? "  Type: user authenticated on default CLI" : "  Type: user authenticated on custom CLI client";
}

}  // namespace

bool StatusCommand::expired(const StoredCredential& session) const {
  const auto& expiry = session.getAccessTokenExpiresAt();
  // The expiry instant itself still counts as valid: with an expiry of 12:00:00, the token is
  // expired only after that instant. aquireAccessToken() draws the same line before it reuses a
  // token.
  return !expiry || env().now() > *expiry;
}

std::string StatusCommand::getAccessTokenStatus(const StoredCredential& session) const {
  if (!session.getAccessToken()) return "not available";
  if (expired(session)) return "expired";
  // The expiry is present here, since expired() reports true for an absent one.
  return "valid until " + formatInstant(*session.getAccessTokenExpiresAt());
}

std::string StatusCommand::getVaultStatus(const StoredCredential& session) const {
  // With a client secret held, getVaultSession(true) unlocks the vault again once the expiry has
  // passed, hence the "on demand" texts. The access token's expiry stands for the vault session
  // too.
  bool holdsSecret = session.getClientSecret().has_value();
  if (holdsSecret) {
    if (!session.getVaultSession() || expired(session)) return "unlocked on demand";
    return "valid until " + formatInstant(*session.getAccessTokenExpiresAt()) + ", extended on demand";
  }
  if (!session.getVaultSession()) return "not available";
  if (expired(session)) return "expired";
  return "valid until " + formatInstant(*session.getAccessTokenExpiresAt());
}

void StatusCommand::doRun() {
  auto& out = env().out();
  auto sessions = credentials().getAllCredentials();
  if (sessions.empty()) {
    out << "Status: disconnected\n";
    return;
  }
  auto active = credentials().getActiveCredential();
  bool first = true;
  for (const auto& session : sessions) {
    if (!first) out << '\n';
    first = false;
    // Compares shared pointers, so only the very object held as active is marked, even if two
    // sessions carry the same index.
    out << "Session #" << session->getIndex() << (session == active ? " (active)" : "") << '\n';
    out << "Status: connected to " << shown(session->getUri()) << '\n';
    out << typeLine(*session) << '\n';
    out << "  Client ID: " << shown(session->getClientId()) << '\n';
    if (session->isClientSecretRequired(build::kBuiltInClientId))
      out << "  Client Secret: " << (session->getClientSecret() ? "stored" : "not stored") << '\n';
    // The block of a target client session ends early: lookUpParty() looks up no user for such a
    // sign-in, and no vault state is shown.
    if (session->getTargetClientId()) {
      out << "  Authenticated for: " << shown(session->getTargetClientId()) << '\n';
      out << "  Access token: " << getAccessTokenStatus(*session) << '\n';
      continue;
    }
    if (!session->isClientCredentialsGrant())
      out << "  User logged in: " << shown(session->getUsername(), "<unknown>") << '\n';
    out << "  Access token: " << getAccessTokenStatus(*session) << '\n';
    out << "  Vault: " << getVaultStatus(*session) << '\n';
  }
}

}  // namespace orvane::cli
