/*
 * Builds the tree of groups and commands that describes the command line, as plain data in one
 * function. Each command<T>() entry ties a command class into the model, so a class left out here
 * is not part of it. Groups carry their own command lists, while the commands in program.commands
 * stand outside any group. OrvaneHelp is constructed with a reference to such a model, so the
 * model must outlive it.
 */
#include "cli/OrvaneModel.h"

#include "cli/LoginCommand.h"
#include "cli/LogoutCommand.h"
#include "cli/OrvaneHelp.h"
#include "cli/StatusCommand.h"
#include "cli/SwitchCommand.h"
#include "cli/VersionCommand.h"
#include "cli/provisioning/ActivateProvisioningCommand.h"
#include "cli/provisioning/DeactivateProvisioningCommand.h"
#include "cli/provisioning/GetProvisioningStatusCommand.h"
#include "cli/provisioning/ReadPasswordCommand.h"
#include "cli/provisioning/RotatePasswordCommand.h"
#include "cli/query/QueryAccountsCommand.h"
#include "cli/query/QueryGroupsCommand.h"
#include "cli/query/QueryVaultRecordsCommand.h"
#include "cli/vault/VaultCopyCommand.h"
#include "cli/vault/VaultExportCommand.h"
#include "cli/vault/VaultImportCommand.h"
#include "cli/vault/VaultListCommand.h"
#include "cli/vault/VaultLockCommand.h"
#include "cli/vault/VaultMoveCommand.h"
#include "cli/vault/VaultReadCommand.h"
#include "cli/vault/VaultRmCommand.h"
#include "cli/vault/VaultShareCommand.h"
#include "cli/vault/VaultUnlockCommand.h"
#include "cli/vault/VaultWriteCommand.h"

namespace orvane::cli {

// Each call builds a new model and returns it by value. The using directives let the lists name
// commands without their namespace; two of these namespaces declaring the same class name would
// make that name ambiguous here.
parser::ProgramModel buildProgramModel() {
  using namespace vault;
  using namespace query;
  using namespace provisioning;
  using parser::command;
  using parser::GroupModel;
  using parser::Visibility;

  parser::ProgramModel program;
  program.name = "orvane";
  program.description = "Calvost Orvane CLI";
  // Taken from the class rather than spelled out, so the default keeps matching the help command
  // listed below if its NAME changes.
  program.defaultCommand = OrvaneHelp::NAME;
  // One line per group and per command, in the order the help lists them.
  // clang-format off
  program.groups = {
      GroupModel{"query", "Query for different types of objects in Calvost Orvane", Visibility::Shown, {
          command<QueryAccountsCommand>(),
          command<QueryGroupsCommand>(),
          command<QueryVaultRecordsCommand>(),
      }},
      GroupModel{"vault", "Access vaults in Calvost Orvane", Visibility::Shown, {
          command<VaultUnlockCommand>(),
          command<VaultLockCommand>(),
          command<VaultListCommand>(),
          command<VaultReadCommand>(),
          command<VaultWriteCommand>(),
          command<VaultMoveCommand>(),
          command<VaultCopyCommand>(),
          command<VaultShareCommand>(),
          command<VaultRmCommand>(),
          command<VaultImportCommand>(),
          command<VaultExportCommand>(),
      }},
      GroupModel{"provisioning", "Control account provisioning in Calvost Orvane", Visibility::Shown, {
          command<ReadPasswordCommand>(),
          command<RotatePasswordCommand>(),
          command<GetProvisioningStatusCommand>(),
          command<ActivateProvisioningCommand>(),
          command<DeactivateProvisioningCommand>(),
      }},
  };
  program.commands = {
      command<LoginCommand>(),
      command<LogoutCommand>(),
      command<StatusCommand>(),
      command<SwitchCommand>(),
      command<VersionCommand>(),
      command<OrvaneHelp>(),
  };
  // clang-format on
  return program;
}

}  // namespace orvane::cli
