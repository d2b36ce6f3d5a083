#include "cli/print/VaultRecordPrinter.h"

#include "norix/commons/Exceptions.h"
#include "servicecontract/model/AdditionalObjectKeys.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::cli::print {

using norix::marshalling::enumValues;
using servicecontract::model::AdditionalObjectKeys;
using servicecontract::model::auth::AccountPrimer;
using servicecontract::model::client::OAuth2Client;
using servicecontract::model::group::GroupPrimer;
using servicecontract::model::vault::VaultHolder;
using servicecontract::model::vault::VaultRecord;
using servicecontract::model::vault::VaultSecretType;

namespace {

constexpr std::string_view PERSONAL_VAULT = "personal vault";

// The uuid and name cells of the vault that holds the record.
std::pair<Text, Text> vaultCells(const VaultRecord& record) {
  auto holder = record.getAdditionalObjects(AdditionalObjectKeys::VAULTHOLDER);
  if (auto group = std::dynamic_pointer_cast<GroupPrimer>(holder)) return {group->getUuid(), group->getName()};
  if (auto account = std::dynamic_pointer_cast<AccountPrimer>(holder))
    return {account->getUuid(), std::string(PERSONAL_VAULT)};
  if (auto client = std::dynamic_pointer_cast<OAuth2Client>(holder))
    return {client->getUuid(), std::string(PERSONAL_VAULT)};
  return {std::string("-"), std::string(PERSONAL_VAULT)};
}

Text sharedWith(const servicecontract::model::vault::VaultRecordShareSummary* summary) {
  if (!summary || !summary->getChildren()) return std::nullopt;
  std::string names;
  // Tracks whether a name was written instead of testing names for emptiness, because a name may
  // itself be empty: "" followed by "Ann" gives ", Ann". With no name at all the result is absent
  // rather than an empty text.
  bool any = false;
  for (const auto& child : *summary->getChildren()) {
    if (!child || !child->getName()) continue;
    if (any) names += ", ";
    names += *child->getName();
    any = true;
  }
  if (!any) return std::nullopt;
  return names;
}

}  // namespace

std::vector<std::string> VaultRecordPrinter::headers(const VaultRecordList&) const {
  std::vector<std::string> headers;
  // These two must stay first, because values puts the holder's cells before the record's own.
  if (showVaultColumns_) headers = {"vault", "vault name"};
  for (const char* h : {"record", "name", "url", "username", "secrets"}) headers.emplace_back(h);
  return headers;
}

std::vector<VaultRecordRef> VaultRecordPrinter::toElements(const VaultRecordList& records) const {
  std::vector<VaultRecordRef> elements;
  for (const VaultRecordRef& record : records)
    if (record) elements.push_back(record);  // a null entry of the answer has nothing to show
  return elements;
}

std::string VaultRecordPrinter::secretsCell(const VaultRecord& record) {
  // The enumerator's number is the position in the cell, so the secret types must be numbered 0 to
  // 3; a further type needs a longer cell. A type numbered 2 writes its initial at the third
  // character and leaves the blanks around it, so the letters line up from row to row.
  std::string cell = "    ";
  if (const auto& types = record.getTypes())
    for (VaultSecretType type : *types) cell[static_cast<std::size_t>(type)] = norix::marshalling::enumName(type)[0];
  return cell;
}

Cells VaultRecordPrinter::values(const VaultRecordRef& record) const {
  Cells cells;
  if (showVaultColumns_) {
    auto [uuid, name] = vaultCells(*record);
    cells.push_back(std::move(uuid));
    cells.push_back(std::move(name));
  }
  // Same order as the names in headers; a column added here needs its name there at the same
  // place.
  cells.push_back(record->getUuid());
  cells.push_back(record->getName());
  cells.push_back(record->getUrl());
  cells.push_back(record->getUsername());
  cells.push_back(secretsCell(*record));
  return cells;
}

Text VaultRecordPrinter::sectionHeader(const VaultRecordRef& record) const { return record->getName(); }

std::vector<OutputLine> VaultRecordPrinter::sectionDetails(const VaultRecordRef& record) const {
  auto holder = record->getAdditionalObjects(AdditionalObjectKeys::VAULTHOLDER);
  auto secrets = record->getAdditionalObjects(AdditionalObjectKeys::SECRET);
  auto metadata = record->getAdditionalObjects(AdditionalObjectKeys::PASSWORD_METADATA);
  auto summary = record->getAdditionalObjects(AdditionalObjectKeys::SHARE_SUMMARY);
  auto secret = [&](Text (*member)(const servicecontract::model::vault::VaultRecordSecrets&)) {
    return secrets ? member(*secrets) : Text();
  };
  const auto& parent = summary ? summary->getParent() : nullptr;
  const auto& endDate = record->getEndDate();
  return {
      {"UUID", record->getUuid()},
      {"Name", record->getName()},
      {"Vault", holder ? holder->toOmschrijving() : Text()},
      {"Password", secret([](const auto& s) { return s.getPassword(); })},
      {"File", secret([](const auto& s) { return s.getFile(); })},
      {"TOTP", secret([](const auto& s) { return s.getTotp(); })},
      {"Comment", secret([](const auto& s) { return s.getComment(); })},
      {"Color", textOf(record->getColor())},
      {"url", record->getUrl()},
      {"Username", record->getUsername()},
      {"Filename", record->getFilename()},
      {"End date", endDate ? Text(norix::marshalling::formatDate(*endDate)) : Text()},
      {"Warning period", textOf(record->getWarningPeriod())},
      {"Password strength", metadata ? textOf(metadata->getStrength()) : Text()},
      {"Password reused", metadata ? textOf(metadata->isDuplicate()) : Text()},
      {"Shared from", parent ? parent->getName() : Text()},
      {"Shared with", sharedWith(summary.get())},
      {"Share end time", format(record->getShareEndTime())},
      {"Derived", textOf(record->isDerived())},
  };
}

std::vector<std::string> VaultRecordSecretPrinter::headers(const VaultRecordRef&) const { return {"type", "value"}; }

std::vector<OutputLine> VaultRecordSecretPrinter::sectionDetails(const SecretElement&) const {
  throw norix::commons::UnsupportedOperationException();
}

Text VaultRecordSecretPrinter::sectionHeader(const SecretElement&) const {
  throw norix::commons::UnsupportedOperationException();
}

std::vector<SecretElement> VaultRecordSecretPrinter::toElements(const VaultRecordRef& record) const {
  std::vector<SecretElement> elements;
  if (!record || !record->getTypes()) return elements;
  auto secrets = record->getAdditionalObjects(AdditionalObjectKeys::SECRET);
  for (VaultSecretType type : enumValues<VaultSecretType>())
    if (record->getTypes()->contains(type)) elements.emplace_back(type, secrets ? secrets->get(type) : Text());
  return elements;
}

Cells VaultRecordSecretPrinter::values(const SecretElement& element) const {
  return {std::string(typeWord(element.first)), element.second};
}

// Compares the label text, as a line does not carry the kind of secret it came from.
bool VaultRecordPrinter::isExactLine(const OutputLine& line) const {
  return line.header == "Password" || line.header == "File" || line.header == "TOTP" || line.header == "Comment";
}

std::string_view VaultRecordSecretPrinter::typeWord(VaultSecretType type) {
  switch (type) {
    case VaultSecretType::PASSWORD:
      return "Password";
    case VaultSecretType::FILE:
      return "File";
    case VaultSecretType::TOTP:
      return "TOTP";
    case VaultSecretType::COMMENT:
      return "Comment";
  }
  // Reached only by a value outside the four cases. Leaving out a default lets compilers warn when
  // a new enumerator has no case.
  return norix::marshalling::enumName(type);
}

}  // namespace orvane::cli::print
