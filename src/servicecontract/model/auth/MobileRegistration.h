/*
 * Holds the data of one registered device and supplies its display text through the Omschrijfbaar
 * interface. The fields are generated from the list below; the only handwritten behaviour is
 * toOmschrijving, which reads the device name.
 */
#pragma once
// A mobile device registered as authenticator; it is shown by its device name.
#include <optional>
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/MobileDeviceType.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// An absent device type is distinct from ANDROID and IOS, so code that switches on the type needs
// a case for it.
#define ORVANE_FIELDS_MobileRegistration(F)                            \
  F(get, Secret, secret, ORVANE_ABSENT, Text)                          \
  F(get, DeviceName, deviceName, ORVANE_ABSENT, Text)                  \
  F(get, DeviceType, deviceType, ORVANE_ABSENT, Opt<MobileDeviceType>) \
  F(get, DevicePushId, devicePushId, ORVANE_ABSENT, Text)              \
  F(get, DeviceId, deviceId, ORVANE_ABSENT, Text)

// Omschrijfbaar is a virtual base, so a class that also reaches it by another virtual path still
// holds a single copy of it.
class MobileRegistration : public norix::restcontract::NonLinkable, public virtual norix::restcontract::Omschrijfbaar {
  ORVANE_RECORD(MobileRegistration, norix::restcontract::NonLinkable, "auth.MobileRegistration",
                ORVANE_FIELDS_MobileRegistration)

 public:
  // Returns a copy of the name. When the name is absent the result is empty: there is no fallback
  // to the device id or type, so callers must cope with a device without a text.
  std::optional<std::string> toOmschrijving() const override { return m_deviceName; }
};

}  // namespace orvane::servicecontract::model::auth
