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

parser::ProgramModel buildProgramModel() {
  using namespace vault;
  using namespace query;
  using namespace provisioning;
  using parser::command;

  parser::ProgramModel program;
  program.name = "orvane";
  program.description = "Calvost Orvane CLI";
  program.defaultCommand = "help";

  program.groups.push_back(
      parser::GroupModel{"query",
                         "Query for different types of objects in Calvost Orvane",
                         false,
                         {
                             command<QueryAccountsCommand>("accounts", "Query for accounts."),
                             command<QueryGroupsCommand>("groups", "Query for groups."),
                             command<QueryVaultRecordsCommand>("records", "Query for vault records over all vaults."),
                         }});
  program.groups.push_back(parser::GroupModel{
      "vault",
      "Access vaults in Calvost Orvane",
      false,
      {
          command<VaultUnlockCommand>("unlock", "Unlock the vaults."),
          command<VaultLockCommand>("lock", "Lock the vaults."),
          command<VaultListCommand>("list", "Lists the records in a vault."),
          command<VaultReadCommand>("read", "Reads a record in a vault."),
          command<VaultWriteCommand>("write", "Creates or updates a record in a vault."),
          command<VaultMoveCommand>("mv", "Moves a record from one vault to another."),
          command<VaultCopyCommand>("cp", "Copies a record from one vault to another."),
          command<VaultShareCommand>("share", "Shares a record from one vault with another."),
          command<VaultRmCommand>("rm", "Removes a record from a vault."),
          command<VaultImportCommand>(
              "import",
              "Imports all records from a CSV file into a vault. The CSV file must contain the following fields: "
              "name,color,url,username,password,totp,enddate,warningperiod,comment. See the manual for more "
              "information on the expected format."),
          command<VaultExportCommand>(
              "export",
              "Exports all records from a vault into a CSV file. The CSV file will contain the following fields: "
              "name,color,url,username,password,totp,enddate,warningperiod,comment."),
      }});
  program.groups.push_back(parser::GroupModel{
      "provisioning",
      "Control account provisioning in Calvost Orvane",
      false,
      {
          command<ReadPasswordCommand>("password", "Reads the rotating password of the authenticated account."),
          command<RotatePasswordCommand>("rotatepassword",
                                         "Rotates the rotating password of the authenticated account."),
          command<GetProvisioningStatusCommand>("status", "Reads the current provisioning status."),
          command<ActivateProvisioningCommand>("activate", "Activates a provisioning group."),
          command<DeactivateProvisioningCommand>("deactivate", "Deactivates a provisioning group."),
      }});

  program.commands = {
      command<LoginCommand>("login", "Connect to a Orvane server either as a user or as a client."),
      command<LogoutCommand>("logout", "Disconnect from a Orvane server, discarding the credentials."),
      command<StatusCommand>("status", "Shows the status of the current connection and authentication."),
      command<SwitchCommand>("switch", "Switch between authentication sessions."),
      command<VersionCommand>("version", "Displays the version of the Calvost Orvane CLI."),
      parser::CommandModel{"help", "Display help information.", false,
                           [](const parser::ProgramModel& model) -> std::unique_ptr<OrvaneCommand> {
                             return std::make_unique<OrvaneHelp>(model);
                           }},
  };
  return program;
}

}  // namespace orvane::cli
