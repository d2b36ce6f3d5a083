// Client permissions and consents: defaults, round trips, display texts and the permission types' targets.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/client/ClientConsent.h"
#include "servicecontract/model/client/OAuth2ClientPermissionWithClient.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::client;
using orvane::norix::restcontract::Linkable;

// Tests client permissions and consents through exact JSON, the display texts built from their
// references, and the target that belongs to each permission type. Documents are read by their
// $type through a general type and written back to the same text. The display text of a permission
// is its type followed by the group and system names in brackets, and a table runs the same cases
// against the plain permission and the one that carries a client. The fragment below supplies the
// members that the linkable records share in the expected texts.
constexpr const char* kLinkableDefaults = R"("links":[],"permissions":[],"additionalObjects":{})";

TEST(ClientPermissionRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientPermission{}),
            std::string(R"({"$type":"client.OAuth2ClientPermission",)") + kLinkableDefaults + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientPermissionWithClient{}),
            std::string(R"({"$type":"client.OAuth2ClientPermissionWithClient",)") + kLinkableDefaults + "}");
  // The consent writes the identifier "UNSET" even when nothing was set, so a reader gets that
  // text and not an absent member.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ClientConsent{}),
            std::string(R"({"$type":"client.ClientConsent",)") + kLinkableDefaults + R"(,"identifier":"UNSET"})");
}

TEST(OAuth2ClientPermissionWithClient, RoundTripByType) {
  // Nests a system and a complete client inside the permission. Their default flags are spelled
  // out because writing adds them, and leaving one out here would make the final comparison fail.
  const std::string json =
      std::string(R"({"$type":"client.OAuth2ClientPermissionWithClient",)") + kLinkableDefaults +
      R"(,"value":"SERVICE_ACCOUNTS_CREATE","forSystem":{"$type":"provisioning.ProvisionedSystemPrimer",)" +
      kLinkableDefaults +
      R"(,"name":"LDAP prod","type":"LDAP","ownerPermissions":false,"adminPermissions":false,)"
      R"("contentAdminPermissions":false,"canWriteAccounts":false},"client":{"$type":"client.OAuth2Client",)" +
      kLinkableDefaults +
      R"(,"active":true,"name":"Provisioner","ssoApplication":false,"allowDeviceGrant":false,)"
      R"("showLandingPage":false,"debugMode":false,"useClientCredentials":true,"profile":"SERVER_TO_SERVER",)"
      R"("accountPermissions":[],"attributes":[],"shareSecretInVault":true,"forIdentitySource":false}})";
  auto read = std::dynamic_pointer_cast<OAuth2ClientPermissionWithClient>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getClient()->getName(), "Provisioner");
  // The name in brackets is that of the system. The client is called "Provisioner" and does not
  // show up in the text.
  EXPECT_EQ(read->toOmschrijving(), "SERVICE_ACCOUNTS_CREATE(LDAP prod)");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

TEST(ClientConsent, RoundTripByType) {
  // The client is given in its reference form, and the IPv4 and IPv6 ranges are kept as the texts
  // that were read.
  const std::string json =
      std::string(R"({"$type":"client.ClientConsent",)") + kLinkableDefaults +
      R"(,"client":{"$type":"client.ClientApplicationPrimer",)" + kLinkableDefaults +
      R"(,"active":true,"name":"Portal","ssoApplication":true},"allowedScopes":["openid","profile"],)"
      R"("trustedIPs":["192.0.2.0/24","2001:db8::/32"],"identifier":"consent-1"})";
  auto read = std::dynamic_pointer_cast<ClientConsent>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getTrustedIPs()->size(), 2u);
  EXPECT_EQ(read->toOmschrijving(), "Portal");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

// Accepts std::nullopt as well as "", since a group without a name and one with an empty name give
// different display texts.
Ref<group::GroupPrimer> groupNamed(Text name) {
  auto g = std::make_shared<group::GroupPrimer>();
  g->setName(std::move(name));
  return g;
}

// The counterpart for systems, with the same difference between an absent and an empty name.
Ref<provisioning::ProvisionedSystemPrimer> systemNamed(Text name) {
  auto s = std::make_shared<provisioning::ProvisionedSystemPrimer>();
  s->setName(std::move(name));
  return s;
}

// One row of the display text table. A null reference leaves its bracket out, which is not the
// same as a reference to an unnamed object.
struct TextCase {
  const char* name;
  Opt<OAuth2ClientPermissionType> value;
  Ref<group::GroupPrimer> forGroup;
  Ref<provisioning::ProvisionedSystemPrimer> forSystem;
  std::string expected;
};

// Makes GoogleTest print the short case name rather than the pointers and bytes of the row.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PermissionDisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PermissionDisplayText, PlainAndWithClientAgree) {
  const TextCase& c = GetParam();
  OAuth2ClientPermission plain;
  OAuth2ClientPermissionWithClient withClient;
  auto client = std::make_shared<OAuth2Client>();
  // This name would appear in the result if the client took part in the display text, and the
  // comparison with c.expected would then fail.
  client->setName("ignored");
  withClient.setClient(client);
  // The cast gives both list elements the same pointer type, which the braced list needs for its
  // type to be deduced. Both objects are then filled and asked through the base class, so they
  // face identical conditions.
  for (OAuth2ClientPermission* p : {&plain, static_cast<OAuth2ClientPermission*>(&withClient)}) {
    p->setValue(c.value);
    p->setForGroup(c.forGroup);
    p->setForSystem(c.forSystem);
    EXPECT_EQ(p->toOmschrijving(), c.expected);
  }
}

// The parts are joined in a fixed order, so CLIENTS_CREATE with group G and system S gives
// "CLIENTS_CREATE(G)(S)". A missing type or name is shown as the word null, as in "null(G)", while
// an empty name leaves empty brackets.
INSTANTIATE_TEST_SUITE_P(Cases, PermissionDisplayText,
                         ::testing::Values(TextCase{"type_only", OAuth2ClientPermissionType::ACCOUNTS_QUERY, nullptr,
                                                    nullptr, "ACCOUNTS_QUERY"},
                                           TextCase{"group", OAuth2ClientPermissionType::GROUP_READ_CONTENTS,
                                                    groupNamed("Admins"), nullptr, "GROUP_READ_CONTENTS(Admins)"},
                                           TextCase{"system", OAuth2ClientPermissionType::GROUPONSYSTEM_CREATE, nullptr,
                                                    systemNamed("S"), "GROUPONSYSTEM_CREATE(S)"},
                                           TextCase{"group_before_system", OAuth2ClientPermissionType::CLIENTS_CREATE,
                                                    groupNamed("G"), systemNamed("S"), "CLIENTS_CREATE(G)(S)"},
                                           TextCase{"unnamed_references",
                                                    OAuth2ClientPermissionType::GROUP_SET_AUTHORIZATION,
                                                    groupNamed(std::nullopt), systemNamed(std::nullopt),
                                                    "GROUP_SET_AUTHORIZATION(null)(null)"},
                                           TextCase{"empty_name_kept", OAuth2ClientPermissionType::GROUP_LAUNCHPADTILES,
                                                    groupNamed(""), nullptr, "GROUP_LAUNCHPADTILES()"},
                                           TextCase{"without_type", std::nullopt, groupNamed("G"), nullptr, "null(G)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OAuth2ClientPermission, GroupComesFirstWhateverTheJsonOrder) {
  // The JSON puts the group before the value and the system after it, so a text assembled in
  // reading order would start with the group and not with the type.
  auto read = ObjectMapper::readValue<Ref<OAuth2ClientPermission>>(
      R"({"$type":"client.OAuth2ClientPermission","forGroup":{"$type":"group.GroupPrimer","name":"G"},)"
      R"("value":"GROUP_FULL_VAULT_ACCESS","forSystem":{"$type":"provisioning.ProvisionedSystemPrimer","name":"S"}})");
  EXPECT_EQ(read->toOmschrijving(), "GROUP_FULL_VAULT_ACCESS(G)(S)");
}

TEST(ClientConsent, DisplayTextIsTheClientsName) {
  ClientConsent consent;
  EXPECT_EQ(consent.toOmschrijving(), std::nullopt);
  auto client = std::make_shared<ClientApplicationPrimer>();
  consent.setClient(client);
  // A client without a name gives no text, the same result as having no client. Permissions differ
  // here, as they show null in brackets for an unnamed reference.
  EXPECT_EQ(consent.toOmschrijving(), std::nullopt);
  // The name is set after the client was handed over, so the consent must refer to the same
  // object. The surrounding spaces have to survive, which rules out trimming.
  client->setName(" Portal ");
  EXPECT_EQ(consent.toOmschrijving(), " Portal ");
}

TEST(OAuth2ClientPermissionType, PermissionTargets) {
  using T = OAuth2ClientPermissionType;
  // The expected target for each type, where std::nullopt means that the type has none. The names
  // do not give the answer away: GROUPS_QUERY has no target, while GROUP_READ_CONTENTS has "Group"
  // and SERVICE_ACCOUNTS_UPDATE has "Group" rather than "ProvisionedSystem".
  const std::pair<T, std::optional<std::string_view>> cases[] = {
      {T::ACCOUNTS_CREATE, std::nullopt},
      {T::ACCOUNTS_QUERY, std::nullopt},
      {T::ACCOUNTS_REMOVE, std::nullopt},
      {T::CLIENTS_CREATE, "Group"},
      {T::CLIENTS_QUERY, std::nullopt},
      {T::GROUPONSYSTEM_CREATE, "ProvisionedSystem"},
      {T::GROUPS_CREATE, std::nullopt},
      {T::GROUPS_GRANT_PERMISSIONS_AFTER_CREATE, std::nullopt},
      {T::GROUPS_QUERY, std::nullopt},
      {T::GROUPS_SET_CLASSIFICATION, std::nullopt},
      {T::GROUP_FULL_VAULT_ACCESS, "Group"},
      {T::GROUP_LAUNCHPADTILES, "Group"},
      {T::GROUP_READ_CONTENTS, "Group"},
      {T::GROUP_SET_AUTHORIZATION, "Group"},
      {T::PROVISIONEDSYSTEMS_QUERY, std::nullopt},
      {T::SERVICE_ACCOUNTS_CREATE, "ProvisionedSystem"},
      {T::SERVICE_ACCOUNTS_QUERY, std::nullopt},
      {T::SERVICE_ACCOUNTS_UPDATE, "Group"},
  };
  // Collects the types in row order while the targets are checked, for the comparison after the
  // loop.
  std::vector<T> order;
  for (auto [type, target] : cases) {
    order.push_back(type);
    EXPECT_EQ(getPermissionTarget(type), target) << enumName(type);
  }
  // Equality of the full lists also catches a constant without a row and a row listed twice, so a
  // new permission type needs its target entered at the matching position.
  EXPECT_EQ(order, enumValues<T>());  // the table follows the constants' order
}

}  // namespace
