// The notification about a modification request: its message key for a reader and its named parameters for
// every family of request kinds.
#include <functional>

#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/notification/ModificationRequestNotification.h"
#include "servicecontract/model/request/AddGroupAdminRequest.h"
#include "servicecontract/model/request/CreateGroupOnSystemRequest.h"
#include "servicecontract/model/request/CreateGroupRequest.h"
#include "servicecontract/model/request/CreateProvisionedNamespaceRequest.h"
#include "servicecontract/model/request/CreateServiceAccountRequest.h"
#include "servicecontract/model/request/ExtendAccessRequest.h"
#include "servicecontract/model/request/GrantApplicationRequest.h"
#include "servicecontract/model/request/GrantClientPermissionRequest.h"
#include "servicecontract/model/request/GrantGroupOnSystemRequest.h"
#include "servicecontract/model/request/GrantGroupOnSystemRequestRequest.h"
#include "servicecontract/model/request/GrantServiceAccountGroupRequest.h"
#include "servicecontract/model/request/JoinGroupRequest.h"
#include "servicecontract/model/request/LinkDirectoryToAccessProfileRequest.h"
#include "servicecontract/model/request/MoveGroupsRequest.h"
#include "servicecontract/model/request/RemoveAccessProfileRequest.h"
#include "servicecontract/model/request/RemoveGroupRequest.h"
#include "servicecontract/model/request/RemoveOrganizationalUnitRequest.h"
#include "servicecontract/model/request/RemoveProvisionedSystemRequest.h"
#include "servicecontract/model/request/RevokeAdminRequest.h"
#include "servicecontract/model/request/SetupAuthorizingGroupRequest.h"
#include "servicecontract/model/request/SetupGroupExclusionRequest.h"
#include "servicecontract/model/request/SetupNestedGroupRequest.h"
#include "servicecontract/model/request/TransferApplicationOwnershipRequest.h"
#include "servicecontract/model/request/TransferGroupOnSystemOwnershipRequest.h"
#include "servicecontract/model/request/TransferServiceAccountAdministrationRequest.h"
#include "servicecontract/model/request/UpdateGroupMembershipRequest.h"
#include "servicecontract/model/request/VerifyInternalAccountRequest.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::notification;
using namespace orvane::servicecontract::model::request;
using orvane::norix::marshalling::Instant;
using orvane::norix::marshalling::parseInstant;
using orvane::norix::marshalling::Text;
using K = ModificationRequestType;

// The id feeds both the link and the username, so reader(1) is called "user1" while the default
// requester is "alice". The two still match as the same person because both carry the self link
// "account/1"; the names play no part in that.
Ref<auth::Account> reader(std::int64_t id) {
  auto a = std::make_shared<auth::Account>();
  a->setLink(selfLink(id, "account/" + std::to_string(id)));
  a->setUsername("user" + std::to_string(id));
  return a;
}

// A null displayName leaves the field unset, so the account is later rendered by username alone,
// as with "carol". The link is built exactly as in reader(), which is what lets a reader and a
// requester with the same id be recognised as one person.
Ref<auth::AccountPrimer> account(std::int64_t id, const char* username, const char* displayName = nullptr) {
  auto a = std::make_shared<auth::AccountPrimer>();
  a->setLink(selfLink(id, "account/" + std::to_string(id)));
  a->setUsername(username);
  if (displayName) a->setDisplayName(displayName);
  return a;
}

// Only the name is set. Tests that need a group without a name clear it afterwards, and tests that
// need no group at all pass null, because the two cases give different parameters.
Ref<group::GroupPrimer> group(const char* name) {
  auto g = std::make_shared<group::GroupPrimer>();
  g->setName(name);
  return g;
}

// Works for any default-constructible model type with a setName that accepts a C string. The type
// must be spelled out at the call, since it can't be deduced from the argument.
template <class T>
Ref<T> named(const char* name) {
  auto r = std::make_shared<T>();
  r->setName(name);
  return r;
}

// Each call builds a new object with its own system, so two requests never share one. No name in
// the system is set, and the type and system name are the values the tests look for:
// GROUP_OF_NAMES and "ldap".
Ref<provisioning::GroupOnSystem> groupOnSystem() {
  auto gos = std::make_shared<provisioning::GroupOnSystem>();
  gos->setType(provisioning::GroupOnSystemType::GROUP_OF_NAMES);
  gos->setSystem(named<provisioning::ProvisionedSystemPrimer>("ldap"));
  return gos;
}

// The key is asked of the notification, not of the request, so the choice of reader-dependent and
// kind-dependent parts is covered together. The request is a shared reference, so a caller may
// pass the same one several times with different contexts. A null request is valid input here.
std::string keyFor(Ref<ModificationRequest> request, const NotificationContext& context) {
  ModificationRequestNotification n;
  n.setRequest(std::move(request));
  return n.getDescriptionI18NKey(context);
}

// The kind is passed separately from the class R, so a test can pair them freely, even a class
// with a foreign kind. The fill step runs last and may therefore replace the default requester,
// account 1 "alice". R has to be given explicitly: the generic lambdas used as fill only become a
// std::function once R is known.
template <class R>
Ref<R> requestOf(K kind, std::function<void(R&)> fill = nullptr) {
  auto r = std::make_shared<R>();
  r->setType(kind);
  r->setAccount(account(1, "alice"));
  // The default nullptr makes an empty std::function, which tests false. Calling it without this
  // check would throw std::bad_function_call.
  if (fill) fill(*r);
  return r;
}

// One row of the key table. The request is held as a factory, not as an object, so it is built
// inside the running test and no row can see changes made by another.
struct KeyCase {
  const char* name;
  std::function<Ref<ModificationRequest>()> make;
  // Handed on as the second argument of NotificationContext. It is true in just one row, where
  // CREATE_GROUP gains the suffix ".ou"; the same request with false gives the bare key.
  bool multipleUnits;
  const char* key;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// KeyCase. Without it a failing row would be printed as raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The plain TEST further down uses the same suite name. They don't clash at run time, because the
// parameterised tests are registered under the prefix "Cases/", but a filter has to name the right
// one.
class ModificationRequestKeys : public ::testing::TestWithParam<KeyCase> {};

// Reader 99 can't match the default requester with id 1, so no row expects the ".me" part. The
// expected keys start with "modrequest.long.", followed by the kind in lower case without
// underscores: ADD_GROUP_ADMIN gives "addgroupadmin".
TEST_P(ModificationRequestKeys, ForAReaderWhoIsNotTheRequester) {
  EXPECT_EQ(keyFor(GetParam().make(), NotificationContext(reader(99), GetParam().multipleUnits)), GetParam().key);
}

// The row name becomes the last part of the test name, so it must be unique and hold only letters,
// digits and underscores. For REMOVE_GROUP, only a count of exactly 1 gives the plain key; 3 gives
// ".n", and so does a count that was never set. Rows that leave a field unset pin the default
// branch of their kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModificationRequestKeys,
    ::testing::Values(
        KeyCase{"plain_kind", [] { return requestOf<AddGroupAdminRequest>(K::ADD_GROUP_ADMIN); }, false,
                "modrequest.long.addgroupadmin"},
        KeyCase{"remove_three_groups",
                [] { return requestOf<RemoveGroupRequest>(K::REMOVE_GROUP, [](auto& r) { r.setGroupCount(3); }); },
                false, "modrequest.long.removegroup.n"},
        KeyCase{"remove_one_group",
                [] { return requestOf<RemoveGroupRequest>(K::REMOVE_GROUP, [](auto& r) { r.setGroupCount(1); }); },
                false, "modrequest.long.removegroup"},
        KeyCase{"remove_no_group", [] { return requestOf<RemoveGroupRequest>(K::REMOVE_GROUP); }, false,
                "modrequest.long.removegroup.n"},
        KeyCase{"nested_connect_retain",
                [] {
                  // Two parts are appended in a fixed order: first connect or disconnect, then the
                  // account action in lower case, here ".connect.retain".
                  return requestOf<SetupNestedGroupRequest>(K::SETUP_NESTED_GROUP, [](auto& r) {
                    r.setConnect(true);
                    r.setAccountAction(GroupNestAccountAction::RETAIN);
                  });
                },
                false, "modrequest.long.setupnestedgroup.connect.retain"},
        KeyCase{"nested_disconnect_remove",
                [] {
                  // The connect flag is left unset on purpose of the case: an unset flag reads as
                  // ".disconnect".
                  return requestOf<SetupNestedGroupRequest>(
                      K::SETUP_NESTED_GROUP, [](auto& r) { r.setAccountAction(GroupNestAccountAction::REMOVE); });
                },
                false, "modrequest.long.setupnestedgroup.disconnect.remove"},
        KeyCase{"authorizing_connect",
                [] {
                  // Here the order is the other way round from nested groups: the type comes
                  // first, then connect or disconnect. The type keeps its upper-case enum name,
                  // "AUDITING", and a request without a type yields the literal word "null" in its
                  // place.
                  return requestOf<SetupAuthorizingGroupRequest>(K::SETUP_AUTHORIZING_GROUP, [](auto& r) {
                    r.setConnect(true);
                    r.setAuthorizingGroupType(AuthorizingGroupType::AUDITING);
                  });
                },
                false, "modrequest.long.setupauthorizinggroup.AUDITING.connect"},
        KeyCase{"authorizing_without_type",
                [] { return requestOf<SetupAuthorizingGroupRequest>(K::SETUP_AUTHORIZING_GROUP); }, false,
                "modrequest.long.setupauthorizinggroup.null.disconnect"},
        KeyCase{"exclusion", [] { return requestOf<SetupGroupExclusionRequest>(K::SETUP_GROUP_EXCLUSION); }, false,
                "modrequest.long.setupgroupexclusion.disconnect"},
        KeyCase{"client_permission",
                [] {
                  return requestOf<GrantClientPermissionRequest>(K::GRANT_CLIENT_PERMISSION, [](auto& r) {
                    // The permission type goes into the key as its unchanged enum name, so
                    // renaming the constant would also change the message key.
                    r.setPermissionType(client::OAuth2ClientPermissionType::GROUPS_QUERY);
                  });
                },
                false, "modrequest.long.grantclientpermission.GROUPS_QUERY"},
        KeyCase{"membership_add",
                [] {
                  return requestOf<UpdateGroupMembershipRequest>(K::UPDATE_GROUP_MEMBERSHIP, [](auto& r) {
                    // ADD gives ".add", whereas the next row leaves the type unset and gets
                    // ".update". The unset case thus has a key of its own instead of a "null"
                    // part.
                    r.setUpdateGroupMembershipType(UpdateGroupMembershipType::ADD);
                  });
                },
                false, "modrequest.long.updategroupmembership.add"},
        KeyCase{"membership_unset", [] { return requestOf<UpdateGroupMembershipRequest>(K::UPDATE_GROUP_MEMBERSHIP); },
                false, "modrequest.long.updategroupmembership.update"},
        KeyCase{"grant_application_group", [] { return requestOf<GrantApplicationRequest>(K::GRANT_APPLICATION); },
                false, "modrequest.long.grantapplication.group"},
        KeyCase{"grant_gos_static",
                [] {
                  // Only an explicit false leads to ".static". The next row doesn't touch the flag
                  // and expects ".dynamic".
                  return requestOf<GrantGroupOnSystemRequest>(K::GRANT_GROUP_ON_SYSTEM,
                                                              [](auto& r) { r.setActivationRequired(false); });
                },
                false, "modrequest.long.grantgrouponsystem.static"},
        KeyCase{"grant_gos_dynamic", [] { return requestOf<GrantGroupOnSystemRequest>(K::GRANT_GROUP_ON_SYSTEM); },
                false, "modrequest.long.grantgrouponsystem.dynamic"},
        KeyCase{"grant_gos_profile",
                [] {
                  // Activation is set to false as well, which alone would give ".static". The
                  // expected ".profile" proves that an access profile takes precedence over the
                  // activation flag.
                  return requestOf<GrantGroupOnSystemRequest>(K::GRANT_GROUP_ON_SYSTEM, [](auto& r) {
                    r.setActivationRequired(false);
                    r.setAccessProfile(named<profile::AccessProfilePrimer>("P"));
                  });
                },
                false, "modrequest.long.grantgrouponsystem.profile"},
        KeyCase{"grant_gos_request_static",
                [] {
                  // The kind for requesting such a grant follows the same static rule, but under
                  // its own key stem "grantgrouponsystemrequest".
                  return requestOf<GrantGroupOnSystemRequestRequest>(K::GRANT_GROUP_ON_SYSTEM_REQUEST,
                                                                     [](auto& r) { r.setActivationRequired(false); });
                },
                false, "modrequest.long.grantgrouponsystemrequest.static"},
        KeyCase{"create_group_one_unit", [] { return requestOf<CreateGroupRequest>(K::CREATE_GROUP); }, false,
                "modrequest.long.creategroup"},
        KeyCase{"create_group_several_units", [] { return requestOf<CreateGroupRequest>(K::CREATE_GROUP); }, true,
                "modrequest.long.creategroup.ou"},
        KeyCase{"create_gos_profile",
                [] {
                  // With a profile the key ends in ".profile", without one in ".group". JOIN_GROUP
                  // differs: without a profile it has no suffix at all.
                  return requestOf<CreateGroupOnSystemRequest>(K::CREATE_GROUP_ON_SYSTEM, [](auto& r) {
                    r.setAccessProfile(named<profile::AccessProfilePrimer>("P"));
                  });
                },
                false, "modrequest.long.creategrouponsystem.profile"},
        KeyCase{"create_gos_group", [] { return requestOf<CreateGroupOnSystemRequest>(K::CREATE_GROUP_ON_SYSTEM); },
                false, "modrequest.long.creategrouponsystem.group"},
        KeyCase{"join_group", [] { return requestOf<JoinGroupRequest>(K::JOIN_GROUP); }, false,
                "modrequest.long.joingroup"},
        KeyCase{"join_group_profile",
                [] {
                  // The row after this one pairs a CreateGroupRequest with DISABLE_2FA and expects
                  // "disable2fa", so the stem comes from the stored kind and not from the class of
                  // the request.
                  return requestOf<JoinGroupRequest>(
                      K::JOIN_GROUP, [](auto& r) { r.setAccessProfile(named<profile::AccessProfilePrimer>("P")); });
                },
                false, "modrequest.long.joingroup.profile"},
        KeyCase{"kind_from_the_member", [] { return requestOf<CreateGroupRequest>(K::DISABLE_2FA); }, false,
                "modrequest.long.disable2fa"}),
    [](const auto& info) { return std::string(info.param.name); });

// The request is unchanged across the first three checks, so the differences in key come from the
// reader alone: id 1 matches the requester, id 2 doesn't, and a context without a reader counts as
// someone else.
TEST(ModificationRequestKeys, RequesterReadingGetsMe) {
  auto request = requestOf<AddGroupAdminRequest>(K::ADD_GROUP_ADMIN);
  EXPECT_EQ(keyFor(request, NotificationContext(reader(1), false)), "modrequest.long.addgroupadmin.me");
  EXPECT_EQ(keyFor(request, NotificationContext(reader(2), false)), "modrequest.long.addgroupadmin");
  EXPECT_EQ(keyFor(request, NotificationContext(nullptr, false)), "modrequest.long.addgroupadmin");
  // A count of 0 takes the ".n" form just like 3 does. The case also fixes the order of the parts:
  // ".me" comes before the variant suffix, giving "removegroup.me.n".
  auto removal = requestOf<RemoveGroupRequest>(K::REMOVE_GROUP, [](auto& r) { r.setGroupCount(0); });
  EXPECT_EQ(keyFor(removal, NotificationContext(reader(1), false)), "modrequest.long.removegroup.me.n");
  // Without a request there is no kind and no requester, so the stem is the word "null" and no
  // ".me" follows, even for reader 1.
  EXPECT_EQ(keyFor(nullptr, NotificationContext(reader(1), false)), "modrequest.long.null");
}

// Takes no context, unlike keyFor, because the named parameters don't depend on who reads them.
// They are computed anew on each call, so a test may change the request and ask again.
I18NParameters parametersOf(Ref<ModificationRequest> request) {
  ModificationRequestNotification n;
  n.setRequest(std::move(request));
  return n.getI18NNamedParameters();
}

// Turns a parameter into a string whose prefix shows the variant's type, so one comparison checks
// type and value together. "<missing>" means there is no entry under that name; "<absent>" means
// the entry exists but holds no value. The tests rely on that difference.
std::string text(const I18NParameters& p, const std::string& name) {
  const I18NValue* v = p.get(name);
  if (!v) return "<missing>";
  if (std::holds_alternative<std::monostate>(*v)) return "<absent>";
  if (auto* s = std::get_if<std::string>(v)) return *s;
  // The "key:" prefix keeps a translatable message key apart from a plain string with the same
  // characters, such as a group really named "group.private".
  if (auto* k = std::get_if<I18NResourceKey>(v)) return "key:" + k->getKey();
  if (auto* e = std::get_if<EnumConstant>(v)) return "enum:" + std::string(e->name);
  if (auto* i = std::get_if<std::int32_t>(v)) return "int:" + std::to_string(*i);
  // Reports only that a record is held, not which one. A test that cares about the object has to
  // compare the reference itself.
  if (std::holds_alternative<Ref<orvane::norix::marshalling::Record>>(*v)) return "record";
  if (auto* t = std::get_if<Instant>(v)) return "instant:" + orvane::norix::marshalling::formatInstant(*t);
  return "<other>";
}

TEST(ModificationRequestParameters, RequesterAndGroup) {
  auto request = requestOf<AddGroupAdminRequest>(K::ADD_GROUP_ADMIN, [](auto& r) {
    // Replaces the default requester, which has no display name. A display name that differs from
    // the username is shown with the username in brackets, "Alice A (alice)"; for the new admin
    // both are "bob", so the name appears once.
    r.setAccount(account(1, "alice", "Alice A"));
    r.setGroup(group("Ops"));
    r.setNewAdmin(account(2, "bob", "bob"));
  });
  auto p = parametersOf(request);
  EXPECT_EQ(text(p, "requester"), "Alice A (alice)");
  EXPECT_EQ(text(p, "groupName"), "Ops");
  EXPECT_EQ(text(p, "newAdmin"), "bob");
  // Changes the group the request refers to, so the next call sees a group with no name and yields
  // an entry without a value. Removing the group altogether, two lines on, yields the key
  // "group.private" instead.
  request->getGroup()->setName(std::nullopt);
  EXPECT_EQ(text(parametersOf(request), "groupName"), "<absent>");
  request->setGroup(nullptr);
  EXPECT_EQ(text(parametersOf(request), "groupName"), "key:group.private");
  EXPECT_TRUE(parametersOf(nullptr).empty());
}

TEST(ModificationRequestParameters, RemovingGroupsNamesOneOrCountsThem) {
  // Names and count are set to agree, as one removed group: the name is given and the count is
  // left out. With two groups it is the reverse: no "groupName" entry and a "groupCount" of 2.
  auto one = requestOf<RemoveGroupRequest>(K::REMOVE_GROUP, [](auto& r) {
    r.setGroupNames(std::vector<std::string>{"Old"});
    r.setGroupCount(1);
  });
  auto p = parametersOf(one);
  EXPECT_EQ(text(p, "groupName"), "Old");
  EXPECT_EQ(text(p, "groupCount"), "<missing>");
  auto two = requestOf<RemoveGroupRequest>(K::REMOVE_GROUP, [](auto& r) {
    r.setGroupNames(std::vector<std::string>{"A", "B"});
    r.setGroupCount(2);
  });
  p = parametersOf(two);
  EXPECT_EQ(text(p, "groupName"), "<missing>");
  EXPECT_EQ(text(p, "groupCount"), "int:2");
  // The group doesn't exist yet, so "groupName" comes from the text field of the request and not
  // from a group reference.
  auto create = requestOf<CreateGroupRequest>(K::CREATE_GROUP, [](auto& r) {
    r.setGroupName("New");
    r.setOrganizationalUnit(named<organization::OrganizationalUnitPrimer>("Finance"));
  });
  p = parametersOf(create);
  EXPECT_EQ(text(p, "groupName"), "New");
  EXPECT_EQ(text(p, "organizationalUnit"), "Finance");
  // This request has no group set, and the fallback key still appears under "groupName".
  EXPECT_EQ(text(parametersOf(requestOf<VerifyInternalAccountRequest>(K::VERIFY_INTERNAL_ACCOUNT)), "groupName"),
            "key:group.private");
}

TEST(ModificationRequestParameters, AccessProfileFamily) {
  auto grant = requestOf<GrantApplicationRequest>(K::GRANT_APPLICATION, [](auto& r) {
    r.setAccessProfile(named<profile::AccessProfilePrimer>("Profile"));
    r.setApplication(named<client::ClientApplicationPrimer>("App"));
  });
  auto p = parametersOf(grant);
  EXPECT_EQ(text(p, "accessProfile"), "Profile");
  EXPECT_EQ(text(p, "application"), "App");
  // The reference and the stored name differ deliberately. The expected "Removed" shows that the
  // name stored in the request wins over the one on the reference.
  auto remove = requestOf<RemoveAccessProfileRequest>(K::REMOVE_ACCESS_PROFILE, [](auto& r) {
    r.setAccessProfile(named<profile::AccessProfilePrimer>("Reference name"));
    r.setAccessProfileName("Removed");
  });
  EXPECT_EQ(text(parametersOf(remove), "accessProfile"), "Removed");
  // An unset profile leaves the entry out completely; it is not added as an empty value.
  EXPECT_EQ(text(parametersOf(requestOf<JoinGroupRequest>(K::JOIN_GROUP)), "accessProfile"), "<missing>");
  auto link = requestOf<LinkDirectoryToAccessProfileRequest>(K::LINK_DIRECTORY_TO_ACCESS_PROFILE, [](auto& r) {
    r.setDirectory(named<directory::AccountDirectoryPrimer>("LDAP"));
  });
  EXPECT_EQ(text(parametersOf(link), "directory"), "LDAP");
}

TEST(ModificationRequestParameters, GroupsOnSystems) {
  auto grant = requestOf<GrantGroupOnSystemRequest>(K::GRANT_GROUP_ON_SYSTEM, [](auto& r) {
    r.setGroupOnSystem(groupOnSystem());
    r.setOriginalRequester(account(3, "carol"));
  });
  auto p = parametersOf(grant);
  EXPECT_EQ(text(p, "gosType"), "enum:GROUP_OF_NAMES");
  EXPECT_EQ(text(p, "gosName"), "record");
  // Compares the references, so the parameter must hold the very object set on the request, not an
  // equal copy.
  EXPECT_EQ(std::get<Ref<orvane::norix::marshalling::Record>>(*p.get("gosName")), grant->getGroupOnSystem());
  EXPECT_EQ(text(p, "system"), "ldap");
  EXPECT_EQ(text(p, "originalRequester"), "carol");
  auto request = requestOf<GrantGroupOnSystemRequestRequest>(K::GRANT_GROUP_ON_SYSTEM_REQUEST,
                                                             [](auto& r) { r.setGroupOnSystem(groupOnSystem()); });
  EXPECT_EQ(text(parametersOf(request), "system"), "ldap");
  // The entry for the original requester belongs to the grant kind above; here it doesn't appear
  // at all, rather than being present and empty.
  EXPECT_EQ(text(parametersOf(request), "originalRequester"), "<missing>");
  auto serviceAccount = requestOf<GrantServiceAccountGroupRequest>(K::GRANT_SERVICE_ACCOUNT_GROUP, [](auto& r) {
    r.setGroupOnSystem(groupOnSystem());
    r.setServiceAccount(named<serviceaccount::ServiceAccountPrimer>("svc"));
  });
  p = parametersOf(serviceAccount);
  EXPECT_EQ(text(p, "serviceAccount"), "svc");
  EXPECT_EQ(text(p, "gosType"), "enum:GROUP_OF_NAMES");
  auto transfer = requestOf<TransferGroupOnSystemOwnershipRequest>(
      K::TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP, [](auto& r) { r.setGroupOnSystem(groupOnSystem()); });
  EXPECT_EQ(text(parametersOf(transfer), "system"), "ldap");
  // No group on a system is referenced here, so "gosName" is the plain text "cn=new" instead of a
  // record, and type and system are read from the request's own fields.
  auto create = requestOf<CreateGroupOnSystemRequest>(K::CREATE_GROUP_ON_SYSTEM, [](auto& r) {
    r.setSystem(named<provisioning::ProvisionedSystemPrimer>("scim"));
    r.setNameInSystem("cn=new");
    r.setGroupOnSystemType(provisioning::GroupOnSystemType::SCIM);
  });
  p = parametersOf(create);
  EXPECT_EQ(text(p, "gosName"), "cn=new");
  EXPECT_EQ(text(p, "gosType"), "enum:SCIM");
  EXPECT_EQ(text(p, "system"), "scim");
  EXPECT_EQ(text(p, "accessProfile"), "<missing>");
}

TEST(ModificationRequestParameters, SystemsUnitsAndApplications) {
  // As with a removed access profile, the stored name "Old system" is preferred to the name on the
  // reference.
  auto removeSystem = requestOf<RemoveProvisionedSystemRequest>(K::REMOVE_PROVISIONED_SYSTEM, [](auto& r) {
    r.setSystem(named<provisioning::ProvisionedSystemPrimer>("reference"));
    r.setSystemName("Old system");
  });
  EXPECT_EQ(text(parametersOf(removeSystem), "system"), "Old system");
  auto ns = requestOf<CreateProvisionedNamespaceRequest>(K::CREATE_PROVISIONED_NAMESPACE, [](auto& r) {
    r.setSystem(named<provisioning::ProvisionedSystemPrimer>("ldap"));
    r.setNamespaceName("ns");
  });
  EXPECT_EQ(text(parametersOf(ns), "namespaceName"), "ns");
  EXPECT_EQ(text(parametersOf(ns), "system"), "ldap");
  // The system is never set, yet its entry exists without a value. The client permission below
  // behaves differently: there an unset system has no entry.
  auto sa = requestOf<CreateServiceAccountRequest>(K::CREATE_SERVICE_ACCOUNT, [](auto& r) { r.setUsername("svc"); });
  EXPECT_EQ(text(parametersOf(sa), "username"), "svc");
  EXPECT_EQ(text(parametersOf(sa), "system"), "<absent>");
  auto removeUnit = requestOf<RemoveOrganizationalUnitRequest>(K::REMOVE_ORGANIZATIONAL_UNIT,
                                                               [](auto& r) { r.setOrganizationalUnitName("Gone"); });
  EXPECT_EQ(text(parametersOf(removeUnit), "organizationalUnit"), "Gone");
  // The count is given as a number, and "groupName" falls back to the private-group key because
  // the request names no single group.
  auto move = requestOf<MoveGroupsRequest>(K::MOVE_GROUPS, [](auto& r) {
    r.setOrganizationalUnit(named<organization::OrganizationalUnitPrimer>("Target"));
    r.setGroupCount(4);
  });
  auto p = parametersOf(move);
  EXPECT_EQ(text(p, "organizationalUnit"), "Target");
  EXPECT_EQ(text(p, "groupCount"), "int:4");
  EXPECT_EQ(text(p, "groupName"), "key:group.private");
  auto ownership = requestOf<TransferApplicationOwnershipRequest>(K::TRANSFER_APPLICATION_OWNERSHIP, [](auto& r) {
    r.setApplication(named<client::ClientApplicationPrimer>("App"));
  });
  EXPECT_EQ(text(parametersOf(ownership), "application"), "App");
  // First checked with neither system nor group. This kind uses the parameter name "group" as
  // well, with the same fallback key "group.private", while the system entry is left out.
  auto permission = requestOf<GrantClientPermissionRequest>(K::GRANT_CLIENT_PERMISSION, [](auto& r) {
    r.setPermissionType(client::OAuth2ClientPermissionType::GROUPS_CREATE);
  });
  p = parametersOf(permission);
  EXPECT_EQ(text(p, "permissionType"), "enum:GROUPS_CREATE");
  EXPECT_EQ(text(p, "system"), "<missing>");
  EXPECT_EQ(text(p, "group"), "key:group.private");
  // The same request is filled in afterwards and p is fetched again, since the earlier set of
  // parameters was computed before these changes.
  permission->setSystem(named<provisioning::ProvisionedSystemPrimer>("ldap"));
  permission->setGroup(group("Ops"));
  p = parametersOf(permission);
  EXPECT_EQ(text(p, "system"), "ldap");
  EXPECT_EQ(text(p, "group"), "Ops");
}

TEST(ModificationRequestParameters, AccountsAndGroupKinds) {
  auto extend = requestOf<ExtendAccessRequest>(K::EXTEND_ACCESS,
                                               [](auto& r) { r.setExtendUntil(parseInstant("2026-09-01T00:00:00Z")); });
  EXPECT_EQ(text(parametersOf(extend), "extendUntil"), "instant:2026-09-01T00:00:00Z");
  // "Eve" and "eve" differ only in case and are still shown as "Eve (eve)", so the comparison of
  // display name and username is case-sensitive.
  auto revoke = requestOf<RevokeAdminRequest>(K::REVOKE_ADMIN, [](auto& r) { r.setAdmin(account(5, "eve", "Eve")); });
  EXPECT_EQ(text(parametersOf(revoke), "admin"), "Eve (eve)");
  // The three classes are held through their common base, so the loop checks that each one
  // supplies "requestingGroup" when called that way.
  for (auto request : std::vector<Ref<ModificationRequest>>{
           requestOf<SetupAuthorizingGroupRequest>(K::SETUP_AUTHORIZING_GROUP,
                                                   [](auto& r) { r.setRequestingGroup(group("Req")); }),
           requestOf<SetupGroupExclusionRequest>(K::SETUP_GROUP_EXCLUSION,
                                                 [](auto& r) { r.setRequestingGroup(group("Req")); }),
           requestOf<SetupNestedGroupRequest>(K::SETUP_NESTED_GROUP,
                                              [](auto& r) { r.setRequestingGroup(group("Req")); })})
    EXPECT_EQ(text(parametersOf(request), "requestingGroup"), "Req");
  auto transfer =
      requestOf<TransferServiceAccountAdministrationRequest>(K::TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION, [](auto& r) {
        auto sa = named<serviceaccount::ServiceAccountPrimer>("svc");
        // The system is set on the service account, not on the request, so the expected "ad" has
        // to be reached through the service account.
        sa->setSystem(named<provisioning::ProvisionedSystemPrimer>("ad"));
        r.setServiceAccount(sa);
      });
  EXPECT_EQ(text(parametersOf(transfer), "serviceAccount"), "svc");
  EXPECT_EQ(text(parametersOf(transfer), "system"), "ad");
  auto update = requestOf<UpdateGroupMembershipRequest>(K::UPDATE_GROUP_MEMBERSHIP,
                                                        [](auto& r) { r.setAccountToUpdate(account(6, "fay")); });
  EXPECT_EQ(text(parametersOf(update), "accountToUpdate"), "fay");
  auto verify = requestOf<VerifyInternalAccountRequest>(K::VERIFY_INTERNAL_ACCOUNT, [](auto& r) {
    r.setInternalAccountName("int");
    r.setDirectory(named<directory::AccountDirectoryPrimer>("Internal"));
  });
  EXPECT_EQ(text(parametersOf(verify), "targetAccount"), "int");
  EXPECT_EQ(text(parametersOf(verify), "targetDirectory"), "Internal");
}

TEST(ModificationRequestNotificationRecord, DefaultsReadBackMailKeyAndEquality) {
  // An empty notification writes no request property at all, but both lists appear as empty
  // arrays.
  EXPECT_EQ(write(ModificationRequestNotification{}),
            R"({"$type":"notification.ModificationRequestNotification","admins":[],"groups":[]})");
  ModificationRequestNotification n;
  auto request = requestOf<SetupNestedGroupRequest>(K::SETUP_NESTED_GROUP);
  // The mail key checked at the end contains this link, so it must be set before that check.
  request->setLink(selfLink(31, "request/31"));
  n.setRequest(request);
  n.setAdmins(std::vector<std::string>{"a"});
  // The cast shows that reading back restores the concrete request class and not just its base.
  // ASSERT stops the test on failure, because the lines below dereference back.
  auto back = readAs<ModificationRequestNotification, NonLinkable>(write(n));
  ASSERT_TRUE(back && std::dynamic_pointer_cast<SetupNestedGroupRequest>(back->getRequest()));
  EXPECT_TRUE(back->equals(n));
  EXPECT_EQ(back->hashCode(), n.hashCode());
  // The key is the notification's type name followed directly by the request's self link, with no
  // separator. Two notifications about different requests therefore get different keys.
  EXPECT_EQ(n.mailKey(),
            "servicecontract.model.notification.ModificationRequestNotification"
            "https://orvane.example/orvane/rest/v1/request/31");
}

}  // namespace
