// The links of a group to client applications, folders and groups on provisioned systems.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/group/GroupClient.h"
#include "servicecontract/model/group/GroupFolder.h"
#include "servicecontract/model/group/ProvisioningGroup.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::group;

// Pins the JSON and the display text of GroupClient, GroupFolder and ProvisioningGroup. Small
// builders make the linked objects with just the fields a case needs, and two parameterised suites
// pass them through the setters and compare toOmschrijving with the expected text. In those two
// links a missing end still gives a text: a missing group shows the hidden marker, and anything
// missing on the other side shows as null. A folder without a name has no text at all.
const std::string kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

// The comparison is on the exact string, so the order of members counts, and an unset group,
// client or system must leave no key behind, not even one with a null value.
TEST(GroupLinksJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(GroupClient{}),
            R"({"$type":"group.GroupClient",)" + kLinkableEmpty + R"(,"activationRequired":false})");
  EXPECT_EQ(write(GroupFolder{}), R"({"$type":"group.GroupFolder",)" + kLinkableEmpty + "}");
  EXPECT_EQ(write(ProvisioningGroup{}),
            R"({"$type":"group.ProvisioningGroup",)" + kLinkableEmpty + R"(,"activationRequired":true})");
}

// Passing std::nullopt gives a group that exists but has no name. That is a different case from a
// null Ref: the first displays as "null - Portal", the second with the hidden marker.
Ref<GroupPrimer> group(std::optional<std::string> name) {
  auto g = std::make_shared<GroupPrimer>();
  g->setName(std::move(name));
  return g;
}

Ref<client::ClientApplicationPrimer> client(std::optional<std::string> name) {
  auto c = std::make_shared<client::ClientApplicationPrimer>();
  c->setName(std::move(name));
  return c;
}

// systemName is used only when withSystem is true. The name in the system is set every time and
// appears in no expected text, so a display that took it instead of the system's own name would
// fail.
Ref<provisioning::GroupOnSystem> groupOnSystem(bool withSystem, std::optional<std::string> systemName) {
  auto gos = std::make_shared<provisioning::GroupOnSystem>();
  gos->setNameInSystem("cn=ops");
  if (withSystem) {
    auto system = std::make_shared<provisioning::ProvisionedSystemPrimer>();
    system->setName(std::move(systemName));
    gos->setSystem(system);
  }
  return gos;
}

// A document with nothing but its type must leave the default from construction in place. The two
// classes have opposite defaults, so both are read.
TEST(GroupLinksJson, ActivationRequiredDefaultsOnRead) {
  EXPECT_TRUE(readAs<ProvisioningGroup>(R"({"$type":"group.ProvisioningGroup"})")->isActivationRequired());
  EXPECT_FALSE(readAs<GroupClient>(R"({"$type":"group.GroupClient"})")->isActivationRequired());
}

struct ClientDisplayCase {
  const char* name;
  Ref<GroupPrimer> group;
  Ref<client::ClientApplicationPrimer> client;
  const char* expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const ClientDisplayCase& c, std::ostream* os) { *os << c.name; }

class GroupClientDisplay : public ::testing::TestWithParam<ClientDisplayCase> {};

TEST_P(GroupClientDisplay, GroupDashClient) {
  const auto& c = GetParam();
  GroupClient l;
  l.setGroup(c.group);
  l.setClient(c.client);
  EXPECT_EQ(l.toOmschrijving(), c.expected);
}

// The last argument turns each case name into part of the test name. GoogleTest requires these to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupClientDisplay,
    ::testing::Values(ClientDisplayCase{"both", group("Ops"), client("Portal"), "Ops - Portal"},
                      ClientDisplayCase{"hidden_group", nullptr, client("Portal"), "<hidden> - Portal"},
                      ClientDisplayCase{"client_without_name", group("Ops"), client(std::nullopt), "Ops - null"},
                      ClientDisplayCase{"group_without_name", group(std::nullopt), client("Portal"), "null - Portal"},
                      ClientDisplayCase{"no_client", group("Ops"), nullptr, "Ops - null"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProvisioningDisplayCase {
  const char* name;
  Ref<GroupPrimer> group;
  Ref<provisioning::GroupOnSystem> groupOnSystem;
  const char* expected;
};
void PrintTo(const ProvisioningDisplayCase& c, std::ostream* os) { *os << c.name; }

class ProvisioningGroupDisplay : public ::testing::TestWithParam<ProvisioningDisplayCase> {};

TEST_P(ProvisioningGroupDisplay, GroupDashSystem) {
  const auto& c = GetParam();
  ProvisioningGroup p;
  p.setGroup(c.group);
  p.setGroupOnSystem(c.groupOnSystem);
  EXPECT_EQ(p.toOmschrijving(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProvisioningGroupDisplay,
    ::testing::Values(
        ProvisioningDisplayCase{"both", group("Ops"), groupOnSystem(true, "LDAP"), "Ops - LDAP"},
        ProvisioningDisplayCase{"hidden_group", nullptr, groupOnSystem(true, "LDAP"), "<hidden> - LDAP"},
        ProvisioningDisplayCase{"system_without_name", group("Ops"), groupOnSystem(true, std::nullopt), "Ops - null"},
        ProvisioningDisplayCase{"no_system", group("Ops"), groupOnSystem(false, std::nullopt), "Ops - null"},
        ProvisioningDisplayCase{"no_group_on_system", group("Ops"), nullptr, "Ops - null"}),
    [](const auto& info) { return std::string(info.param.name); });

// The system is reached through the GroupOnSystem, so it is null both when that object is missing
// and when it holds no system. The ASSERT stops the test before the dereference that follows.
TEST(ProvisioningGroupSystem, FromTheGroupOnSystemOrNone) {
  ProvisioningGroup p;
  EXPECT_EQ(p.getSystem(), nullptr);
  p.setGroupOnSystem(groupOnSystem(false, std::nullopt));
  EXPECT_EQ(p.getSystem(), nullptr);
  p.setGroupOnSystem(groupOnSystem(true, "LDAP"));
  ASSERT_TRUE(p.getSystem());
  EXPECT_EQ(p.getSystem()->getName(), "LDAP");
}

TEST(GroupFolderDisplay, NameOrAbsent) {
  GroupFolder f;
  EXPECT_FALSE(f.toOmschrijving().has_value());
  f.setName("Admins");
  EXPECT_EQ(f.toOmschrijving(), "Admins");
}

}  // namespace
