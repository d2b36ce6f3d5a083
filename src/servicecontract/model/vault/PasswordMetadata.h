#pragma once
// What the server knows about the password of a vault record, without the password itself.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Text;

#define ORVANE_FIELDS_PasswordMetadata(F)           \
  F(get, Hash, hash, ORVANE_ABSENT, Text)           \
  F(is, Duplicate, duplicate, false, bool)          \
  F(is, Dictionary, dictionary, false, bool)        \
  F(get, Strength, strength, 0, std::int32_t)       \
  F(get, Length, length, 0, std::int32_t)           \
  F(get, LowerCount, lowerCount, 0, std::int32_t)   \
  F(get, UpperCount, upperCount, 0, std::int32_t)   \
  F(get, NumberCount, numberCount, 0, std::int32_t) \
  F(get, SpecialCount, specialCount, 0, std::int32_t)

class PasswordMetadata : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(PasswordMetadata, norix::restcontract::NonLinkable, "vault.PasswordMetadata",
                ORVANE_FIELDS_PasswordMetadata)

 public:
  // Two records describe the same password when hash, duplicate, dictionary and strength agree; the length and
  // the character counts take no part. Two records without a hash are equal on the other three.
  bool equals(const norix::marshalling::Record& other) const override;
  // Agrees with equals, so that equal records also hash alike.
  std::size_t hashCode() const override;
};

}  // namespace orvane::servicecontract::model::vault
