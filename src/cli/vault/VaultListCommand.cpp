#include "cli/vault/VaultListCommand.h"

#include "cli/print/VaultRecordPrinter.h"
#include "cli/rest/VaultRestClient.h"

namespace orvane::cli::vault {

namespace {

// The record list of one vault, led by the line that names the vault.
class VaultListPrinter : public print::VaultRecordPrinter {
 public:
  explicit VaultListPrinter(const Uri& vaultAddress) : VaultRecordPrinter(false), vaultAddress_(vaultAddress) {}
  norix::marshalling::Text preface(const print::VaultRecordList&) const override {
    return "Vault for " + vaultAddress_.str();
  }

 private:
  Uri vaultAddress_;
};

}  // namespace

void VaultListCommand::perform(const Uri& vaultAddress) {
  print::VaultRecordList records = vaultClient().getVault(vaultAddress);
  print(records, VaultListPrinter(vaultAddress));
}

}  // namespace orvane::cli::vault
