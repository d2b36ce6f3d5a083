#include "cli/vault/VaultWriteCommand.h"

namespace orvane::cli::vault {

void VaultWriteCommand::declare(CommandOptions& options) {
  AbstractVaultCommand::declare(options);
  options.value("--record", recordUuid_, "The record to update (UUID).").exactLength(36).once();
  options.value("--name", name_, "The name of the record.").once();
  options.enumeration("--color", color_, "The color of the record.").once();
  options.value("--url", url_, "The URL to be set on the record.").once();
  options.value("--username", username_, "The username to be set on the record.").once();
  options.value("--filename", filename_, "The filename to be set on a record of type FILE.").once();
  options
      .value("--password", password_,
             "The password to store with the record. Use '-' for stdin. Use an empty value to remove the password "
             "from an existing record.")
      .once();
  options
      .value("--totp", totp_,
             "The TOTP secret to store with the record. Use '-' for stdin. Use an empty value to remove the TOTP "
             "from an existing record.")
      .once();
  options
      .value("--file", file_,
             "The file to store with the record. Use '-' for stdin. Use an empty value to remove the file from an "
             "existing record.")
      .once();
  options
      .value("--comment", comment_,
             "A comment on the record. Use '-' for stdin. Use an empty value to remove the comment from an existing "
             "record.")
      .once();
  options.value("--enddate", endDate_, "The end date for the record, formatted as yyyy-mm-dd.").once();
  options
      .enumeration("--warningperiod", warningPeriod_,
                   "How far in advance Calvost Orvane should start displaying expiry warnings.")
      .once();
}

void VaultWriteCommand::perform(const Uri&) { notAvailableYet(); }

}  // namespace orvane::cli::vault
