// Reference forms of provisioned systems, groups on systems and service accounts, and the kind tables of
// groups on systems and provisioned systems.
#include <vector>

#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/provisioning/GroupOnSystemPrimer.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::provisioning;
using orvane::norix::commons::IllegalArgumentException;
using serviceaccount::ServiceAccountPrimer;

// Members that the three linkable forms below write right after their $type even when nothing is
// set. It has no comma at either end, so the strings that splice it in bring their own.
const std::string kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

// Whole strings are compared, so member order counts as much as content. Own members without a
// value, such as name and type, leave no key, while the empty lists and the false flags are
// written.
TEST(ProvisioningPrimerJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(GroupOnSystemPrimer{}), R"({"$type":"provisioning.GroupOnSystemPrimer",)" + kLinkableEmpty + "}");
  EXPECT_EQ(write(ProvisionedSystemPrimer{}),
            R"({"$type":"provisioning.ProvisionedSystemPrimer",)" + kLinkableEmpty +
                R"(,"ownerPermissions":false,"adminPermissions":false,"contentAdminPermissions":false,)"
                R"("canWriteAccounts":false})");
  EXPECT_EQ(write(ServiceAccountPrimer{}),
            R"({"$type":"serviceaccount.ServiceAccountPrimer",)" + kLinkableEmpty + R"(,"active":false})");
}

// Builds a new system on each call and fills in more than a reference form keeps, so the reference
// tests can show that the uuid, the unit and the raised permissions are dropped.
Ref<ProvisionedSystemPrimer> system() {
  auto s = std::make_shared<ProvisionedSystemPrimer>();
  s->setLink(selfLink(8, "system/8"));
  s->setActiveStatus(ProvisionedSystemStatus::READ_ONLY);
  s->setUuid("u-system");
  s->setName("Directory");
  s->setType(ProvisionedSystemType::ACTIVE_DIRECTORY);
  auto ou = std::make_shared<organization::OrganizationalUnitPrimer>();
  ou->setName("IT");
  s->setOrganizationalUnit(ou);
  // Both flags differ from the false default. Left at false, they would not let the reference test
  // tell a dropped flag from a copied one.
  s->setOwnerPermissions(true);
  s->setCanWriteAccounts(true);
  return s;
}

TEST(ProvisioningPrimerDisplay, NamesOfTheForms) {
  GroupOnSystemPrimer g;
  g.setDisplayName("Ops");
  EXPECT_FALSE(g.toOmschrijving().has_value());  // never the display name
  g.setNameInSystem("cn=ops");
  EXPECT_EQ(g.toOmschrijving(), "cn=ops");
  // The system also has a uuid and a unit named "IT", so this shows that the text comes from its
  // own name.
  EXPECT_EQ(system()->toOmschrijving(), "Directory");
  ServiceAccountPrimer a;
  EXPECT_FALSE(a.toOmschrijving().has_value());
  a.setName("backup");
  EXPECT_EQ(a.toOmschrijving(), "backup");
}

TEST(ProvisioningPrimerReference, SystemTakesSelfStatusNameAndType) {
  auto source = system();
  ProvisionedSystemPrimer copy(source.get());
  // Of what system() sets, uuid and organizationalUnit leave no key here, and ownerPermissions and
  // canWriteAccounts are back to false although the source has them true.
  EXPECT_EQ(write(copy), R"({"$type":"provisioning.ProvisionedSystemPrimer","links":[{"id":8,"rel":"self",)"
                         R"("href":"https://orvane.example/orvane/rest/v1/system/8"}],"permissions":[],)"
                         R"("additionalObjects":{},"activeStatus":"READ_ONLY","name":"Directory",)"
                         R"("type":"ACTIVE_DIRECTORY","ownerPermissions":false,"adminPermissions":false,)"
                         R"("contentAdminPermissions":false,"canWriteAccounts":false})");
}

TEST(ProvisioningPrimerReference, ServiceAccountTakesSelfActiveNameAndUsername) {
  ServiceAccountPrimer source;
  source.setLink(selfLink(3, "serviceaccount/3"));
  source.setActive(true);
  // The uuid here and the system below must be set on the source, or the two closing checks would
  // also pass for a constructor that copies everything.
  source.setUuid("u");
  source.setName("backup");
  source.setUsername("svc-backup");
  source.setSystem(system());
  ServiceAccountPrimer copy(&source);
  EXPECT_EQ(copy.self(), source.self());
  EXPECT_TRUE(copy.isActive());
  EXPECT_EQ(copy.getName(), "backup");
  EXPECT_EQ(copy.getUsername(), "svc-backup");
  EXPECT_FALSE(copy.getUuid().has_value());
  EXPECT_FALSE(copy.getSystem());
}

TEST(ProvisioningPrimerReference, SourceMustCarryASelfLink) {
  // In this test the local name hides the helper function system(). Both sources are left without
  // any link.
  ProvisionedSystemPrimer system;
  ServiceAccountPrimer account;
  // The braces are needed: ProvisionedSystemPrimer(&system) as a statement would parse as the
  // declaration of a reference named system, not as a constructor call on the source.
  EXPECT_THROW(ProvisionedSystemPrimer{&system}, IllegalArgumentException);
  EXPECT_THROW(ServiceAccountPrimer{&account}, IllegalArgumentException);
}

// One row of the group table. Rows are filled by position and the three flags are adjacent bools,
// so two swapped values still compile and show up only as a failed case.
struct GroupKindCase {
  GroupOnSystemType type;
  bool provisioning, deprovisioning, ignored;
  const char* resourceKey;
};
// GoogleTest finds this overload through the argument's namespace, so it must stay in the one that
// holds GroupKindCase. Failures then show the kind's name instead of the bytes of the struct.
void PrintTo(const GroupKindCase& c, std::ostream* os) { *os << orvane::norix::marshalling::enumName(c.type); }

class GroupOnSystemKinds : public ::testing::TestWithParam<GroupKindCase> {};

// The answers do not follow from one another: GROUP_UNKNOWN can be deprovisioned but not
// provisioned, AZURE_ROLE supports neither yet is not ignored, and the two dynamic Azure kinds
// support neither and are ignored.
TEST_P(GroupOnSystemKinds, SupportAndResourceKey) {
  const auto& c = GetParam();
  EXPECT_EQ(isProvisioningSupported(c.type), c.provisioning);
  EXPECT_EQ(isDeprovisioningSupported(c.type), c.deprovisioning);
  EXPECT_EQ(isIgnored(c.type), c.ignored);
  // A key does not identify a kind: AZURE_DYNAMIC_UNIFIED_GROUP shares "gos.azureunified" with
  // AZURE_UNIFIED_GROUP.
  EXPECT_EQ(getResourceKey(c.type), c.resourceKey);
}

using T = GroupOnSystemType;
// The whole table, one case per kind in declaration order.
const GroupKindCase kGroupKinds[] = {
    {T::POSIX_GROUP, true, true, false, "gos.ldap"},
    {T::GROUP_OF_NAMES, true, true, false, "gos.ldap"},
    {T::GROUP_OF_UNIQUE_NAMES, true, true, false, "gos.ldap"},
    {T::GROUP_GLOBAL_SECURITY, true, true, false, "gos.ad"},
    {T::GROUP_LOCAL_SECURITY, true, true, false, "gos.ad"},
    {T::GROUP_UNIVERSAL_SECURITY, true, true, false, "gos.ad"},
    {T::GROUP_UNKNOWN, false, true, false, "gos.ad"},
    {T::AZURE_ROLE, false, false, false, "gos.azurerole"},
    {T::AZURE_UNIFIED_GROUP, true, true, false, "gos.azureunified"},
    {T::AZURE_SECURITY_GROUP, true, true, false, "gos.azuresecurity"},
    {T::AZURE_DYNAMIC_UNIFIED_GROUP, false, false, true, "gos.azureunified"},
    {T::AZURE_DYNAMIC_SECURITY_GROUP, false, false, true, "gos.azuresecurity"},
    {T::SCIM, true, true, false, "gos.scim"},
    {T::ACCOUNT_ONLY, false, false, false, "gos.accountonly"},
};
// The kind's name becomes the test name. GoogleTest wants these names unique within the suite,
// which holds as long as each kind has a single row.
INSTANTIATE_TEST_SUITE_P(Cases, GroupOnSystemKinds, ::testing::ValuesIn(kGroupKinds), [](const auto& info) {
  return std::string(orvane::norix::marshalling::enumName(info.param.type));
});

// The parameterized suite sees only the rows it is given. This comparison with the enum's own
// value list fails when a new kind has no row, when a row is repeated or when the order differs.
TEST(GroupOnSystemKindTable, HoldsEveryKindInOrder) {
  std::vector<GroupOnSystemType> kinds;
  for (const GroupKindCase& c : kGroupKinds) kinds.push_back(c.type);
  EXPECT_EQ(kinds, orvane::norix::marshalling::enumValues<GroupOnSystemType>());
}

struct SystemKindCase {
  ProvisionedSystemType type;
  // Serves two checks: the id that the kind reports, and the id of the record type found for that
  // kind.
  const char* typeId;
  bool serviceAccounts, namespaces;
};
void PrintTo(const SystemKindCase& c, std::ostream* os) { *os << orvane::norix::marshalling::enumName(c.type); }

class ProvisionedSystemKinds : public ::testing::TestWithParam<SystemKindCase> {};

TEST_P(ProvisionedSystemKinds, RecordAndSupport) {
  const auto& c = GetParam();
  EXPECT_EQ(getTypeId(c.type), c.typeId);
  EXPECT_EQ(isServiceAccountsSupported(c.type), c.serviceAccounts);
  EXPECT_EQ(isNamespacesSupported(c.type), c.namespaces);
  // Every kind leads to a record of the contract that is a provisioned system.
  const auto* type = getType(c.type);
  // Stops the case here on a missing record type, because the checks below dereference the
  // pointer.
  ASSERT_NE(type, nullptr) << c.typeId;
  EXPECT_TRUE(type->isSubtypeOf(ProvisionedSystemPrimer::staticType()));
  EXPECT_EQ(type->typeId, c.typeId);
}

using P = ProvisionedSystemType;
// Only the kinds listed here are tested, so a new one needs its own row. Namespaces go with LDAP
// and ACTIVE_DIRECTORY alone, while service accounts are also supported by AZURE_TENANT and
// PROVISIONED_NAMESPACE.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProvisionedSystemKinds,
    ::testing::Values(SystemKindCase{P::LDAP, "provisioning.ProvisionedLDAP", true, true},
                      SystemKindCase{P::ACTIVE_DIRECTORY, "provisioning.ProvisionedAD", true, true},
                      SystemKindCase{P::AZURE_TENANT, "provisioning.ProvisionedAzureTenant", true, false},
                      SystemKindCase{P::SOURCE_LDAP_DIRECTORY, "provisioning.ProvisionedLDAPDirectory", false, false},
                      SystemKindCase{P::SOURCE_AZURE_OIDC_DIRECTORY, "provisioning.ProvisionedAzureOIDCDirectory",
                                     false, false},
                      SystemKindCase{P::SOURCE_AZURE_SYNC_LDAP_DIRECTORY,
                                     "provisioning.ProvisionedAzureSyncLDAPDirectory", false, false},
                      SystemKindCase{P::SCIM, "provisioning.ProvisionedSCIM", false, false},
                      SystemKindCase{P::INTERNAL_LDAP, "provisioning.ProvisionedInternalLDAP", false, false},
                      SystemKindCase{P::PROVISIONED_NAMESPACE, "provisioning.ProvisionedNamespace", true, false}),
    [](const auto& info) { return std::string(orvane::norix::marshalling::enumName(info.param.type)); });

}  // namespace
