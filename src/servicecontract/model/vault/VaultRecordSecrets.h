#pragma once
// The secrets of a vault record, travelling beside it as its additional object "secret". `totp` is what the
// server reports on reading; `totpKey` is the TOTP secret a client stores and is never reported back.
#include <optional>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultRecordSecrets(F)       \
  F(get, Password, password, ORVANE_ABSENT, Text) \
  F(get, Totp, totp, ORVANE_ABSENT, Text)         \
  F(get, TotpKey, totpKey, ORVANE_ABSENT, Text)   \
  F(get, File, file, ORVANE_ABSENT, Text)         \
  F(get, Comment, comment, ORVANE_ABSENT, Text)

class VaultRecordSecrets : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VaultRecordSecrets, norix::restcontract::NonLinkable, "vault.VaultRecordSecrets",
                ORVANE_FIELDS_VaultRecordSecrets)

 public:
  // The member holding that kind of secret (TOTP reads `totp`, not `totpKey`). An absent kind fails with
  // NullPointerException.
  const Text& get(std::optional<VaultSecretType> type) const;
  void set(std::optional<VaultSecretType> type, Text value);

  // Whether any secret is present (not absent, not empty) among password, totp, file and comment.
  bool isSetForReading() const;
  // Whether any secret is present (not absent, not empty) among password, totpKey, file and comment.
  bool isSetForWriting() const;
  // Whether the TOTP is to be written: `totpKey` is there, the empty text (removal) included.
  bool isWriteTotp() const { return getTotpKey().has_value(); }
};

}  // namespace orvane::servicecontract::model::vault
