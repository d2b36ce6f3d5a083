#pragma once
// Vault records: one row per record (optionally led by two vault columns) or one section per record; and the
// secrets of one record, one row per kind of secret it holds.
#include <memory>
#include <utility>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/PasswordMetadata.h"
#include "servicecontract/model/vault/VaultHolder.h"
#include "servicecontract/model/vault/VaultRecord.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"
#include "servicecontract/model/vault/VaultRecordShareSummary.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::print {

using VaultRecordRef = std::shared_ptr<servicecontract::model::vault::VaultRecord>;
using VaultRecordList = std::vector<VaultRecordRef>;

class VaultRecordPrinter : public CLIObjectPrinter<VaultRecordList, VaultRecordRef> {
 public:
  // With the vault columns each row starts with the vault's holder: its uuid and name ("personal vault" for an
  // account's or a client's own vault).
  explicit VaultRecordPrinter(bool showVaultColumns) : showVaultColumns_(showVaultColumns) {}

  std::vector<std::string> headers(const VaultRecordList&) const override;
  std::vector<OutputLine> sectionDetails(const VaultRecordRef& record) const override;
  Text sectionHeader(const VaultRecordRef& record) const override;
  std::vector<VaultRecordRef> toElements(const VaultRecordList& records) const override;
  Cells values(const VaultRecordRef& record) const override;
  // The secrets of the "secret" object (what `vault read` shows as its result) stay exact.
  bool isExactLine(const OutputLine& line) const override;

  // Four characters, one per secret type in declaration order: its initial when the record holds it, else a blank.
  static std::string secretsCell(const servicecontract::model::vault::VaultRecord& record);

  bool showVaultColumns() const { return showVaultColumns_; }

 private:
  bool showVaultColumns_;
};

using SecretElement = std::pair<servicecontract::model::vault::VaultSecretType, Text>;

class VaultRecordSecretPrinter : public CLIObjectPrinter<VaultRecordRef, SecretElement> {
 public:
  std::vector<std::string> headers(const VaultRecordRef&) const override;
  // There is no detail form of secrets: both fail with UnsupportedOperationException.
  std::vector<OutputLine> sectionDetails(const SecretElement&) const override;
  Text sectionHeader(const SecretElement&) const override;
  // The secret types the record holds, in declaration order, each with its secret from the "secret" object.
  std::vector<SecretElement> toElements(const VaultRecordRef& record) const override;
  Cells values(const SecretElement& element) const override;
  // The secret text (column 1) stays exact; the type word is the program's own.
  bool isExactColumn(std::size_t column) const override { return column == 1; }

  // "Password", "File", "TOTP", "Comment".
  static std::string_view typeWord(servicecontract::model::vault::VaultSecretType type);
};

}  // namespace orvane::cli::print
