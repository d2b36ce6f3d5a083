#pragma once
// An identity source that reaches the AFAS service at an address with an access token, synchronised on a
// schedule.
#include <array>
#include <string_view>

#include "servicecontract/model/identitysource/IdentitySource.h"
#include "servicecontract/model/identitysource/SyncedIdentitySource.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"

namespace orvane::servicecontract::model::identitysource {

#define ORVANE_FIELDS_AFASIdentitySource(F)       \
  F(get, Url, url, ORVANE_ABSENT, Text)           \
  F(get, Token, token, ORVANE_ABSENT, Text)       \
  F(get, Schedule, schedule, ORVANE_ABSENT, Text) \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

class AFASIdentitySource : public IdentitySource,
                           public virtual SyncedIdentitySource,
                           public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(AFASIdentitySource, IdentitySource, "identitysource.AFASIdentitySource",
                ORVANE_FIELDS_AFASIdentitySource)

 public:
  // The AFAS attributes that can be customized.
  static constexpr std::array<std::string_view, 16> CUSTOMIZABLE_ATTRIBUTES{
      "KnUser/GrId", "KnUser/GrDs", "KnUser/BcCo", "KnUser/Nm",  "KnUser/Awin", "KnUser/Site",
      "KnUser/EmAd", "KnUser/XOEA", "KnUser/InSi", "KnUser/Upn", "KnUser/InLn", "KnUser/CAId",
      "KnUser/CANm", "KnUser/OcUs", "KnUser/PoMa", "KnUser/AcUs"};
};

}  // namespace orvane::servicecontract::model::identitysource
