/*
 * Carries the options and the server call shared by the record transfers, with the action and help
 * wording fixed at construction. It adds its options to those of the vault choice, which names the
 * source.
 */
#include "cli/vault/AbstractVaultTransferCommand.h"

#include <utility>

#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

AbstractVaultTransferCommand::AbstractVaultTransferCommand(servicecontract::model::vault::MoveVaultRecordAction action,
                                                           HelpTexts help)
    : action_(action), help_(std::move(help)) {}

void AbstractVaultTransferCommand::declare(parser::CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, help_.record).require().exactLength(36).once();
  options.value("--target-account", targetAccount_, help_.targetAccount).oneOf("target").exactLength(36).once();
  options.value("--target-group", targetGroup_, help_.targetGroup).oneOf("target").exactLength(36).once();
}

void AbstractVaultTransferCommand::perform(const Uri& vaultAddress) {
  // Dereferencing the record relies on require() in declare; both targets are passed on as
  // optionals, so the one not given stays empty.
  vaultClient().transferRecord(vaultAddress, *recordUuid_, action_, targetAccount_, targetGroup_);
}

}  // namespace orvane::cli::vault
