#pragma once
// The contract's keys of a linkable record's additional objects: the server adds an entry under one of these
// names when a request asks for it ("additional"); a key is matched by its name only.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {
namespace vault {
class VaultHolder;
class VaultRecordShareSummary;
class PasswordMetadata;
class VaultRecordSecrets;
}  // namespace vault

struct AdditionalObjectKeys {
  AdditionalObjectKeys() = delete;
  // Any value; asked for but never read.
  static inline const norix::restcontract::AdditionalObjectKey<norix::marshalling::AnyValue> AUDIT{"audit"};
  // The holder of the record's vault.
  static inline const norix::restcontract::AdditionalObjectKey<vault::VaultHolder> VAULTHOLDER{"vaultholder"};
  static inline const norix::restcontract::AdditionalObjectKey<vault::VaultRecordShareSummary> SHARE_SUMMARY{
      "shareSummary"};
  static inline const norix::restcontract::AdditionalObjectKey<vault::PasswordMetadata> PASSWORD_METADATA{
      "passwordMetadata"};
  // The record's secrets.
  static inline const norix::restcontract::AdditionalObjectKey<vault::VaultRecordSecrets> SECRET{"secret"};
};

}  // namespace orvane::servicecontract::model
