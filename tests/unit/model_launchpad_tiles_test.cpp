// Launchpad tiles of every kind, displayed tiles and the container rule.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/launchpad/DisplayedLaunchpadTiles.h"
#include "servicecontract/model/launchpad/LaunchpadTileContainer.h"
#include "servicecontract/model/launchpad/ManualLaunchpadTile.h"
#include "servicecontract/model/launchpad/SsoApplicationLaunchpadTile.h"
#include "servicecontract/model/launchpad/VaultRecordLaunchpadTile.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::launchpad;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;
using orvane::servicecontract::model::client::ClientApplicationPrimer;
using orvane::servicecontract::model::group::GroupPrimer;
using orvane::servicecontract::model::profile::AccessProfilePrimer;
using orvane::servicecontract::model::vault::VaultRecordPrimer;

// The links block of the linkable records, placed directly after "$type" in the expected texts.
// The list envelope and the container are written without it.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(LaunchpadTile, DefaultsOnlyWrites) {
  // The tile kinds have different types, so each is turned into text while the table is built.
  // After that one loop can compare plain strings.
  struct Case {
    std::string written;
    std::string expected;
  };
  // The three concrete tiles already write a "type", set when they are constructed, while
  // DisplayedLaunchpadTile has none. The envelope starts with an empty "items" list and the
  // container with no members beyond "$type".
  const std::vector<Case> cases{
      {ObjectMapper::writeValueAsString(ManualLaunchpadTile{}),
       R"({"$type":"launchpad.ManualLaunchpadTile",)" + kLinkable + R"(,"type":"MANUAL","identiconCode":0})"},
      {ObjectMapper::writeValueAsString(SsoApplicationLaunchpadTile{}),
       R"({"$type":"launchpad.SsoApplicationLaunchpadTile",)" + kLinkable +
           R"(,"type":"SSO_APPLICATION","identiconCode":0})"},
      {ObjectMapper::writeValueAsString(VaultRecordLaunchpadTile{}),
       R"({"$type":"launchpad.VaultRecordLaunchpadTile",)" + kLinkable +
           R"(,"type":"VAULT_RECORD","identiconCode":0})"},
      {ObjectMapper::writeValueAsString(DisplayedLaunchpadTile{}),
       R"({"$type":"launchpad.DisplayedLaunchpadTile",)" + kLinkable + R"(,"identiconCode":0})"},
      {ObjectMapper::writeValueAsString(DisplayedLaunchpadTiles{}),
       R"({"$type":"launchpad.DisplayedLaunchpadTiles","items":[]})"},
      {ObjectMapper::writeValueAsString(LaunchpadTileContainer{}), R"({"$type":"launchpad.LaunchpadTileContainer"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Reads each kind through LaunchpadTilePrimer, checks that a full LaunchpadTile came out, and
// requires the rewritten text to match to the letter. The referenced group, application and vault
// record are embedded as primers, so their members and order are covered too.
TEST(LaunchpadTile, KindsRoundTripInReferencePlaceAndKeepTheirType) {
  const std::string group = R"({"$type":"group.GroupPrimer",)" + kLinkable + R"(,"admin":false,"name":"Devs"})";
  for (
      const std::string& json : {
          R"({"$type":"launchpad.ManualLaunchpadTile",)" + kLinkable +
              R"(,"type":"MANUAL","identiconCode":7,"logo":"iVBORw0K","group":)" + group +
              R"(,"title":"Wiki","uri":"https://wiki.example.org"})",
          R"({"$type":"launchpad.SsoApplicationLaunchpadTile",)" + kLinkable +
              R"(,"type":"SSO_APPLICATION","identiconCode":1,"application":{"$type":"client.ClientApplicationPrimer",)" +
              kLinkable + R"(,"active":true,"name":"Portal","ssoApplication":true},"uri":"https://portal"})",
          R"({"$type":"launchpad.VaultRecordLaunchpadTile",)" + kLinkable +
              R"(,"type":"VAULT_RECORD","identiconCode":2,"vaultRecord":{"$type":"vault.VaultRecordPrimer",)" +
              kLinkable + R"(,"name":"Router","color":"GREEN"}})",
      }) {
    // Asking for the primer type is the point of the test: a reference declared with the base must
    // still give back the complete tile with its own members, such as "uri" or "vaultRecord".
    auto read = ObjectMapper::readValue<Ref<LaunchpadTilePrimer>>(json);
    ASSERT_TRUE(std::dynamic_pointer_cast<LaunchpadTile>(read)) << json;
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
  // The kind comes from "$type"; a tile read without "type" keeps the one its constructor set.
  auto tile = ObjectMapper::readValue<Ref<LaunchpadTile>>(R"({"$type":"launchpad.VaultRecordLaunchpadTile"})");
  EXPECT_EQ(tile->getType(), LaunchpadTileType::VAULT_RECORD);
  // The "type" member alone cannot select a kind. Even with a valid value such as MANUAL, the read
  // fails when "$type" is missing.
  EXPECT_THROW(ObjectMapper::readValue<Ref<LaunchpadTile>>(R"({"type":"MANUAL"})"), JsonReadException);
}

// The display text comes from a different place per kind: the tile's own title for manual and
// displayed tiles, the name of the referenced application or vault record for the other two.
TEST(LaunchpadTile, DisplayTexts) {
  ManualLaunchpadTile manual;
  SsoApplicationLaunchpadTile sso;
  VaultRecordLaunchpadTile record;
  DisplayedLaunchpadTile displayed;
  // Nothing set: absent, never a failure.
  EXPECT_EQ(manual.toOmschrijving(), std::nullopt);
  EXPECT_EQ(sso.toOmschrijving(), std::nullopt);
  EXPECT_EQ(record.toOmschrijving(), std::nullopt);
  EXPECT_EQ(displayed.toOmschrijving(), std::nullopt);
  // An application that is present but has no name is a separate case from no application at all,
  // and it must also give an absent text.
  sso.setApplication(std::make_shared<ClientApplicationPrimer>());
  EXPECT_EQ(sso.toOmschrijving(), std::nullopt);

  manual.setTitle("Wiki");
  // The application is renamed through the getter, after it was attached. The text checked below
  // is therefore worked out at the time of the call and not stored when the application was set.
  sso.getApplication()->setName("Portal");
  record.setVaultRecord(std::make_shared<VaultRecordPrimer>());
  record.getVaultRecord()->setName("Router");
  displayed.setTitle("Shown");
  EXPECT_EQ(manual.toOmschrijving(), "Wiki");
  EXPECT_EQ(sso.toOmschrijving(), "Portal");
  EXPECT_EQ(record.toOmschrijving(), "Router");
  EXPECT_EQ(displayed.toOmschrijving(), "Shown");
}

// The group wins over the access profile, the profile is used when there is no group, and with
// neither the container is null. Displayed tiles and LaunchpadTileContainer must both follow this
// rule, so each case is applied to both.
TEST(LaunchpadTile, ContainerRule) {
  auto group = std::make_shared<GroupPrimer>();
  auto profile = std::make_shared<AccessProfilePrimer>();
  struct Case {
    Ref<GroupPrimer> group;
    Ref<AccessProfilePrimer> profile;
    // Compared as a pointer, so getContainer has to return the very object that was set and not an
    // equal copy.
    Ref<Linkable> expected;
  };
  for (const Case& c : {Case{group, profile, group}, Case{group, nullptr, group}, Case{nullptr, profile, profile},
                        Case{nullptr, nullptr, nullptr}}) {
    DisplayedLaunchpadTile displayed;
    displayed.setGroup(c.group);
    displayed.setAccessProfile(c.profile);
    LaunchpadTileContainer container;
    container.setGroup(c.group);
    container.setAccessProfile(c.profile);
    EXPECT_EQ(displayed.getContainer(), c.expected);
    EXPECT_EQ(container.getContainer(), c.expected);
  }
}

TEST(DisplayedLaunchpadTiles, ListConstructorAndTheTileKindKeptOnRead) {
  auto tile = std::make_shared<DisplayedLaunchpadTile>();
  tile->setTitle("Wiki");
  tile->setTile(std::make_shared<ManualLaunchpadTile>());
  // Bytes are written as Base64 text. The three bytes 1, 2, 3 form the 24 bits 000000 010000
  // 001000 000011, which are the values 0, 16, 8 and 3, hence "AQID" in the expected text.
  tile->setLogo(Bytes{{1, 2, 3}});
  DisplayedLaunchpadTiles tiles(std::vector<Ref<DisplayedLaunchpadTile>>{tile});
  const std::string json = ObjectMapper::writeValueAsString(tiles);
  EXPECT_EQ(json,
            R"({"$type":"launchpad.DisplayedLaunchpadTiles","items":[{"$type":"launchpad.DisplayedLaunchpadTile",)" +
                kLinkable + R"(,"tile":{"$type":"launchpad.ManualLaunchpadTile",)" + kLinkable +
                R"(,"type":"MANUAL","identiconCode":0},"identiconCode":0,"logo":"AQID","title":"Wiki"}]})");
  // The envelope is read through NonLinkable, the base for records without links, and "$type" must
  // still lead to DisplayedLaunchpadTiles.
  auto read = std::dynamic_pointer_cast<DisplayedLaunchpadTiles>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(read);
  // The kind of the nested tile must survive as well: it is declared through a base type inside
  // the displayed tile but has to come back as a ManualLaunchpadTile.
  EXPECT_TRUE(std::dynamic_pointer_cast<ManualLaunchpadTile>(read->getItems()->front()->getTile()));
  // An explicit nullopt gives an envelope without a list, while the default constructor gives an
  // empty one, as the "items":[] in the defaults test shows.
  EXPECT_FALSE(DisplayedLaunchpadTiles(std::nullopt).getItems());
}

}  // namespace
