#pragma once
// The reference form of a vault record, with the natural order of vault records: by color, then by name
// without regard to case.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/vault/VaultRecordColor.h"

namespace orvane::servicecontract::model::vault {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_VaultRecordPrimer(F)                            \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                             \
  F(get, Name, name, ORVANE_ABSENT, Text)                             \
  F(get, Color, color, VaultRecordColor::NONE, Opt<VaultRecordColor>) \
  F(get, ShareEndTime, shareEndTime, ORVANE_ABSENT, Opt<Instant>)

class VaultRecordPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(VaultRecordPrimer, norix::restcontract::Linkable, "vault.VaultRecordPrimer",
                ORVANE_FIELDS_VaultRecordPrimer)

 public:
  VaultRecordPrimer() = default;
  // Reference constructor: the source's "self" link when it has one, uuid, name, color and shareEndTime.
  explicit VaultRecordPrimer(const VaultRecordPrimer* source);

  // Negative when this record comes first, 0 when neither does, positive when `other` does. The color index
  // decides first (-1 or 1), then the names compared without regard to case. An absent color or name comes
  // before every present one, so sorting never fails on incomplete records.
  virtual int compareTo(const VaultRecordPrimer& other) const;

  std::optional<std::string> toOmschrijving() const override;
};

// Case-insensitive comparison of two texts, position by position over their characters: the first position
// whose characters differ after upper-casing and then lower-casing decides (the difference of the lower-cased
// characters), else the difference of the lengths.
int compareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvane::servicecontract::model::vault
