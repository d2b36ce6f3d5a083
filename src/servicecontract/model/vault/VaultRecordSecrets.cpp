/*
 * Reaches a vault record's secrets by kind and tells whether any is filled in. Both get and set
 * pass the kind through requireType before switching to the matching member.
 */
#include "servicecontract/model/vault/VaultRecordSecrets.h"

#include "norix/commons/Exceptions.h"

namespace orvane::servicecontract::model::vault {

namespace {
bool present(const Text& secret) { return secret && !secret->empty(); }

VaultSecretType requireType(std::optional<VaultSecretType> type) {
  if (!type) throw norix::commons::NullPointerException("A secret type is required");
  return *type;
}

}  // namespace

const Text& VaultRecordSecrets::get(std::optional<VaultSecretType> type) const {
  switch (requireType(type)) {
    case VaultSecretType::PASSWORD:
      return getPassword();
    case VaultSecretType::FILE:
      return getFile();
    case VaultSecretType::TOTP:
      return getTotp();
    case VaultSecretType::COMMENT:
      break;
  }
  // COMMENT leaves the switch to arrive here, and so would a kind added to the enum without a case
  // of its own.
  return getComment();
}

void VaultRecordSecrets::set(std::optional<VaultSecretType> type, Text value) {
  switch (requireType(type)) {
    case VaultSecretType::PASSWORD:
      return setPassword(std::move(value));
    case VaultSecretType::FILE:
      return setFile(std::move(value));
    case VaultSecretType::TOTP:
      // This fills `totp`, which isSetForWriting does not look at; a TOTP secret to be stored goes
      // in through setTotpKey.
      return setTotp(std::move(value));
    case VaultSecretType::COMMENT:
      break;
  }
  setComment(std::move(value));
}

bool VaultRecordSecrets::isSetForReading() const {
  return present(getPassword()) || present(getTotp()) || present(getFile()) || present(getComment());
}

// With only a non-empty totpKey this is true while isSetForReading is false. An empty totpKey
// alone gives false here, although isWriteTotp is true.
bool VaultRecordSecrets::isSetForWriting() const {
  return present(getPassword()) || present(getTotpKey()) || present(getFile()) || present(getComment());
}

}  // namespace orvane::servicecontract::model::vault
