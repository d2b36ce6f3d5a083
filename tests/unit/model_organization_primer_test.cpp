// Reference forms of organizational units, access profiles, identity sources, account directories and
// launchpad tiles: defaults, display texts and reference constructors.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/identitysource/IdentitySourcePrimer.h"
#include "servicecontract/model/launchpad/LaunchpadTilePrimer.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using directory::AccountDirectoryPrimer;
using identitysource::IdentitySourcePrimer;
using launchpad::LaunchpadTilePrimer;
using organization::OrganizationalUnitPrimer;
using orvane::norix::commons::IllegalArgumentException;
using profile::AccessProfilePrimer;

// Builds small reference records in memory and compares their JSON, display text and copies with
// fixed values. The copy tests give a source its self link first, because the reference
// constructors throw without one. The tests share no mutable state, so they can run in any order.
// This constant holds the three members that follow the type tag in all five expected JSON texts,
// so a change to their order or defaults breaks all five comparisons.
const std::string kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

// Whole strings are compared, so member order counts and a newly written default makes the test
// fail. Unset members such as the name are left out, not written as null.
TEST(ReferenceFormJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(OrganizationalUnitPrimer{}),
            R"({"$type":"organization.OrganizationalUnitPrimer",)" + kLinkableEmpty + "}");
  EXPECT_EQ(write(AccessProfilePrimer{}), R"({"$type":"profile.AccessProfilePrimer",)" + kLinkableEmpty + "}");
  // A boolean with a default is written even when nothing set it. The default differs by form:
  // active starts true here and false for the account directory below.
  EXPECT_EQ(write(IdentitySourcePrimer{}),
            R"({"$type":"identitysource.IdentitySourcePrimer",)" + kLinkableEmpty + R"(,"active":true})");
  EXPECT_EQ(write(AccountDirectoryPrimer{}), R"({"$type":"directory.AccountDirectoryPrimer",)" + kLinkableEmpty +
                                                 R"(,"active":false,"accountValiditySupported":true})");
  EXPECT_EQ(write(LaunchpadTilePrimer{}), R"({"$type":"launchpad.LaunchpadTilePrimer",)" + kLinkableEmpty + "}");
}

TEST(ReferenceFormDisplay, NameOrNone) {
  OrganizationalUnitPrimer unit;
  AccessProfilePrimer profile;
  IdentitySourcePrimer source;
  AccountDirectoryPrimer dir;
  EXPECT_FALSE(unit.toOmschrijving() || profile.toOmschrijving() || source.toOmschrijving() || dir.toOmschrijving());
  unit.setName("a");
  profile.setName("b");
  source.setName("c");
  dir.setName("d");
  EXPECT_EQ(unit.toOmschrijving(), "a");
  EXPECT_EQ(profile.toOmschrijving(), "b");
  EXPECT_EQ(source.toOmschrijving(), "c");
  EXPECT_EQ(dir.toOmschrijving(), "d");
  LaunchpadTilePrimer tile;
  EXPECT_FALSE(tile.toOmschrijving().has_value());
}

TEST(ReferenceFormReference, EachTakesItsOwnMembers) {
  OrganizationalUnitPrimer unit;
  unit.setLink(selfLink(2, "organizationalunit/2"));
  unit.setUuid("u-unit");
  unit.setName("Finance");
  // The unit copy carries the uuid along with the self link and the name; the profile copy below
  // drops its uuid.
  OrganizationalUnitPrimer unitCopy(&unit);
  EXPECT_EQ(unitCopy.self(), unit.self());
  EXPECT_EQ(unitCopy.getUuid(), "u-unit");
  EXPECT_EQ(unitCopy.getName(), "Finance");

  AccessProfilePrimer profile;
  profile.setLink(selfLink(3, "profile/3"));
  profile.setUuid("u-profile");
  profile.setName("Admin");
  AccessProfilePrimer profileCopy(&profile);
  EXPECT_EQ(profileCopy.getName(), "Admin");
  EXPECT_FALSE(profileCopy.getUuid().has_value());

  IdentitySourcePrimer source;
  source.setLink(selfLink(4, "identitysource/4"));
  // False is the opposite of the default, so finding it in the copy shows that the value was taken
  // over.
  source.setActive(false);
  source.setUuid("u-source");
  source.setName("HR");
  source.setType(identitysource::IdentitySourceType::AFAS);
  IdentitySourcePrimer sourceCopy(&source);
  // Comparing the whole JSON also shows what stays behind: the uuid was set on the source but is
  // absent here.
  EXPECT_EQ(write(sourceCopy), R"({"$type":"identitysource.IdentitySourcePrimer","links":[{"id":4,"rel":"self",)"
                               R"("href":"https://orvane.example/orvane/rest/v1/identitysource/4"}],)"
                               R"("permissions":[],"additionalObjects":{},"active":false,"name":"HR","type":"AFAS"})");
}

TEST(ReferenceFormReference, SourceWithoutSelfLinkFails) {
  OrganizationalUnitPrimer unit;
  AccessProfilePrimer profile;
  IdentitySourcePrimer source;
  // Braces are needed: with parentheses the statement would parse as a declaration of a reference
  // named unit and would not compile.
  EXPECT_THROW(OrganizationalUnitPrimer{&unit}, IllegalArgumentException);
  EXPECT_THROW(AccessProfilePrimer{&profile}, IllegalArgumentException);
  EXPECT_THROW(IdentitySourcePrimer{&source}, IllegalArgumentException);
}

}  // namespace
