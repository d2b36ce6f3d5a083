/*
 * Turns the choice of one vault into the address the concrete command works on. Parsing fills the
 * fields bound in declare, then doRun resolves them and passes the result to perform, so a session
 * or lookup error stops the command before its own work begins.
 */
#include "cli/vault/AbstractVaultCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/GroupRestClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::vault {

using norix::commons::IllegalStateException;

void AbstractVaultCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneOutputCommand::declare(options);
  options.flag("--personal", personal_, "Use your personal vault. Can only be used when a user is authenticated.")
      .oneOf("vault")
      .once();
  options.flag("--client", client_, "Use the client's vault. Can only be used when a client is authenticated.")
      .oneOf("vault")
      .once();
  // A UUID in text form is 32 hex digits plus 4 hyphens, hence 36.
  options.value("--group", group_, "Use the vault for the given group (UUID).").oneOf("vault").exactLength(36).once();
}

void AbstractVaultCommand::doRun() { perform(vaultAddress()); }

Uri AbstractVaultCommand::vaultAddress() {
  credentials().assertAuthenticatedToOrvane();
  const auto party = credentials().getSignedInParty();
  // The grant type separates the two kinds of login: --client needs a client credentials session,
  // --personal any other.
  if (client_ && !party.clientCredentialsGrant)
    throw IllegalStateException(std::string("--client can only be used when logged in with client credentials"));
  if (personal_ && party.clientCredentialsGrant)
    throw IllegalStateException(std::string("--personal can only be used when logged in with a user account"));
  // Also for a group's vault: without the signed-in party the session was never completed.
  if (!party.uri) throw IllegalStateException(std::string("CLI not logged in"));
  // Without a group, both remaining choices mean the signed-in party's own vault.
  if (!group_) return Uri::parse(*party.uri);
  auto group = groupClient().get(*group_);
  auto self = group->getLink(norix::restcontract::Link::SELF);
  if (!self || !self->getHref())
    throw IllegalStateException("The server sent the group " + group_->str() + " without its address.");
  return *self->getHref();
}

}  // namespace orvane::cli::vault
