#pragma once
// The color of a vault record. Besides its name, each color has a place in the order of vault records.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::vault {

// clang-format off
#define ORVANE_CONSTANTS_VaultRecordColor(E)                                                                        \
  E(NONE) E(GREEN) E(RED) E(BLUE) E(DARK) E(PINK_LAVENDER) E(CRIMSON_RED) E(MIDDLE_YELLOW) E(ANDROID_GREEN) E(SAGE) \
  E(ARTICHOKE)
// clang-format on
ORVANE_ENUM(VaultRecordColor, ORVANE_CONSTANTS_VaultRecordColor)

// The place of the color in the order of vault records: uncolored records come after all colored ones.
constexpr int index(VaultRecordColor color) {
  return color == VaultRecordColor::NONE ? 10 : static_cast<int>(color) - 1;
}

}  // namespace orvane::servicecontract::model::vault
