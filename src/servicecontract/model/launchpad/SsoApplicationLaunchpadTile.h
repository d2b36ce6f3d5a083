/*
 * Ties a client application and a URI to a launchpad tile whose type is fixed at construction. The
 * display text is not stored: each call reads it from the application the tile then refers to, so
 * setting another application changes the text.
 */
#pragma once
// The launchpad tile of a single-sign-on client application.
#include <optional>
#include <string>

#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/launchpad/LaunchpadTile.h"

namespace orvane::servicecontract::model::launchpad {

// Both members start absent, so a newly built tile has no display text.
#define ORVANE_FIELDS_SsoApplicationLaunchpadTile(F)                                    \
  F(get, Application, application, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>) \
  F(get, Uri, uri, ORVANE_ABSENT, Text)

class SsoApplicationLaunchpadTile : public LaunchpadTile {
  ORVANE_RECORD(SsoApplicationLaunchpadTile, LaunchpadTile, "launchpad.SsoApplicationLaunchpadTile",
                ORVANE_FIELDS_SsoApplicationLaunchpadTile)

 public:
  SsoApplicationLaunchpadTile() : LaunchpadTile(LaunchpadTileType::SSO_APPLICATION) {}
  // The application's name; absent without an application.
  std::optional<std::string> toOmschrijving() const override {
    return getApplication() ? getApplication()->getName() : std::nullopt;
  }
};

}  // namespace orvane::servicecontract::model::launchpad
