// Modification requests: the base record, the kind table, the kinds on groups and accounts and those on access
// profiles, applications, organisational units and provisioned systems.
#include <cctype>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model_core_test_support.h"
#include "servicecontract/model/request/AddGroupAdminRequest.h"
#include "servicecontract/model/request/CreateGroupOnSystemRequest.h"
#include "servicecontract/model/request/CreateGroupRequest.h"
#include "servicecontract/model/request/CreateProvisionedNamespaceRequest.h"
#include "servicecontract/model/request/CreateServiceAccountRequest.h"
#include "servicecontract/model/request/EnableProfileAdministrationRequest.h"
#include "servicecontract/model/request/EnableTechnicalAdministrationRequest.h"
#include "servicecontract/model/request/ExtendAccessRequest.h"
#include "servicecontract/model/request/GrantClientPermissionRequest.h"
#include "servicecontract/model/request/GrantGroupOnSystemRequest.h"
#include "servicecontract/model/request/GrantServiceAccountGroupRequest.h"
#include "servicecontract/model/request/InitiatePasswordResetRequest.h"
#include "servicecontract/model/request/JoinGroupRequest.h"
#include "servicecontract/model/request/JoinVaultRequest.h"
#include "servicecontract/model/request/LinkDirectoryToAccessProfileRequest.h"
#include "servicecontract/model/request/MoveGroupsRequest.h"
#include "servicecontract/model/request/PasswordResetRequest.h"
#include "servicecontract/model/request/PasswordResetRequestStatus.h"
#include "servicecontract/model/request/RemoveGroupRequest.h"
#include "servicecontract/model/request/RemoveProvisionedSystemRequest.h"
#include "servicecontract/model/request/ResetRequestAction.h"
#include "servicecontract/model/request/SetupGroupExclusionRequest.h"
#include "servicecontract/model/request/SetupNestedGroupRequest.h"
#include "servicecontract/model/request/TransferGroupOnSystemOwnershipRequest.h"
#include "servicecontract/model/request/UpdateGroupMembershipRequest.h"
#include "servicecontract/model/request/VerifyInternalAccountRequest.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::request;
using orvane::norix::marshalling::Contract;
using orvane::norix::marshalling::enumName;
using orvane::norix::marshalling::enumValues;
using orvane::norix::marshalling::TypeRegistry;

// Walks each ModificationRequestType constant through the type registry and the JSON mapper, then
// tries single request classes by hand. The expected JSON of a new record is put together as text
// from its $type, the fragment below and what ownDefaults gives for the kind. Whole strings are
// compared, so the order of members counts as much as their values. The later tests use groupRef
// and groupOnSystem to build small object graphs and check getters that derive their answer from
// other members. Those derived values must stay out of the written JSON.
const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

// The own members that a new record of each kind writes besides the base members.
std::string ownDefaults(ModificationRequestType kind) {
  using K = ModificationRequestType;
  // Each fragment starts with a comma because it is pasted straight after kLinkableEmpty, which
  // ends without one. A kind that writes no members of its own falls to the default and adds
  // nothing, so a new kind with a written default needs a case here or the comparison fails.
  switch (kind) {
    case K::REMOVE_GROUP:
      return R"(,"groups":[],"groupNames":[],"groupCount":0)";
    case K::RESET_PASSWORD:
      return R"(,"unsyncedPassword":false)";
    case K::SETUP_AUTHORIZING_GROUP:
    case K::SETUP_GROUP_EXCLUSION:
    case K::SETUP_NESTED_GROUP:
      return R"(,"connect":false)";
    case K::GRANT_GROUP_ON_SYSTEM:
    case K::GRANT_GROUP_ON_SYSTEM_REQUEST:
    case K::CREATE_GROUP_ON_SYSTEM:
      // The one own default that is true; it is written out like the false ones, so a reader sees
      // it without knowing the default.
      return R"(,"activationRequired":true)";
    case K::MOVE_GROUPS:
      // Unlike REMOVE_GROUP, this kind has no groupNames list, so the two cannot share a case.
      return R"(,"groups":[],"groupCount":0)";
    default:
      return "";
  }
}

// ADD_GROUP_ADMIN gives AddGroupAdmin.
std::string upperCamel(std::string_view constant) {
  std::string out;
  // Starts true so that the first letter of the constant stays a capital, just like a letter after
  // an underscore.
  bool upper = true;
  for (char c : constant) {
    if (c == '_') {
      upper = true;
      continue;
    }
    // A capital is kept as it stands, since the constants are already upper case, and the other
    // characters are lowered. Digits pass unchanged but use up the capital: DISABLE_2FA gives
    // Disable2fa, which is why that kind needs its own expected name below. The cast to unsigned
    // char is there because tolower is undefined for negative values.
    out += upper ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    upper = false;
  }
  return out;
}

// Ties the enumeration, the id table and the registry together: the kind gives an id, the id finds
// a registered type, and its factory makes the record to write. A kind added without a registered
// record class fails here.
TEST(ModificationRequestKinds, EveryKindHasItsRecordAndWritesItsDefaults) {
  const auto& base = ModificationRequest::staticType();
  for (ModificationRequestType kind : enumValues<ModificationRequestType>()) {
    // Puts the name of the kind in the failure message; without it a failure in the loop would not
    // tell which kind it belongs to.
    SCOPED_TRACE(std::string(enumName(kind)));
    std::string_view id = requestTypeId(kind);
    const auto* type = TypeRegistry::find(Contract::Orvane, id);
    // A fatal check, because the next lines dereference the pointer. It ends the whole test, so
    // kinds after the first missing one are not visited in that run.
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->factory);
    EXPECT_TRUE(type->isSubtypeOf(base));
    auto record = type->factory();
    EXPECT_EQ(write(*record), "{\"$type\":\"" + std::string(id) + "\"," + kLinkableEmpty + ownDefaults(kind) + "}");
    auto request = std::dynamic_pointer_cast<ModificationRequest>(record);
    ASSERT_TRUE(request);
    // The factory does not fill in the kind, although the class was chosen by it. That is why the
    // JSON above has no type member, and why even a new MOVE_GROUPS record does not count as
    // reviewed yet.
    EXPECT_FALSE(request->getType());
    EXPECT_FALSE(request->isReviewed());
  }
}

// Derives the id from the constant, as in JOIN_GROUP to request.JoinGroupRequest, and then
// overrides the two that do not fit. By the rule RESET_PASSWORD would give
// request.ResetPasswordRequest, and DISABLE_2FA would give request.Disable2faRequest.
TEST(ModificationRequestKinds, RecordNamesFollowTheKindNamesWithTwoExceptions) {
  for (ModificationRequestType kind : enumValues<ModificationRequestType>()) {
    std::string expected = "request." + upperCamel(enumName(kind)) + "Request";
    if (kind == ModificationRequestType::RESET_PASSWORD) expected = "request.PasswordResetRequest";
    if (kind == ModificationRequestType::DISABLE_2FA) expected = "request.Disable2FARequest";
    EXPECT_EQ(requestTypeId(kind), expected);
  }
}

TEST(ModificationRequestKinds, SevenKindsHaveAcceptanceParameters) {
  int count = 0;
  for (ModificationRequestType kind : enumValues<ModificationRequestType>()) {
    // An empty id is the answer for a kind without acceptance parameters, so it is skipped and not
    // counted.
    std::string_view id = acceptanceTypeId(kind);
    if (id.empty()) continue;
    ++count;
    std::string request(requestTypeId(kind));
    // Drops the eight characters of "request." and puts Accept in their place, so request.XRequest
    // becomes request.AcceptXRequestParameters.
    EXPECT_EQ(id, "request.Accept" + request.substr(8) + "Parameters");
    EXPECT_TRUE(TypeRegistry::find(Contract::Orvane, id)) << id;
  }
  // Without the count the loop would also pass if acceptanceTypeId gave an empty id for each kind.
  EXPECT_EQ(count, 7);
}

// Checks the rule twice, once in the free function isReviewed and once through a record read from
// JSON, so that the two cannot drift apart.
TEST(ModificationRequestKinds, ReviewedKinds) {
  for (ModificationRequestType kind : enumValues<ModificationRequestType>()) {
    bool reviewed = kind == ModificationRequestType::MOVE_GROUPS || kind == ModificationRequestType::REMOVE_GROUP ||
                    kind == ModificationRequestType::REVIEW_AUDIT;
    EXPECT_EQ(isReviewed(kind), reviewed) << enumName(kind);
    // The type member has to be in the JSON besides $type: $type selects the class, while
    // isReviewed on the record goes by the kind member, which stays empty when it is left out.
    auto request = readAs<ModificationRequest>("{\"$type\":\"" + std::string(requestTypeId(kind)) + "\",\"type\":\"" +
                                               std::string(enumName(kind)) + "\"}");
    ASSERT_TRUE(request);
    // The record of this kind answers from its connect flag and not from the kind, so it is left
    // out here and has its own test below.
    if (kind != ModificationRequestType::SETUP_GROUP_EXCLUSION) {
      EXPECT_EQ(request->isReviewed(), reviewed);
    }
  }
}

// The reader takes $type and type independently and does not compare them. Here the object is a
// CreateGroupRequest that carries REMOVE_GROUP, and isReviewed follows the carried kind. Code must
// not infer the class from getType, or the other way round.
TEST(ModificationRequestKinds, RecordClassAndKindMemberNeedNotAgree) {
  auto request = readAs<CreateGroupRequest>(R"({"$type":"request.CreateGroupRequest","type":"REMOVE_GROUP"})");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->getType(), ModificationRequestType::REMOVE_GROUP);
  EXPECT_TRUE(request->isReviewed());
}

// Without $type the reader has just the requested base type to go on, and it cannot make a record
// from that.
TEST(ModificationRequestKinds, AbstractBasesCannotBeRead) {
  EXPECT_THROW(readAs<ModificationRequest>(R"({"account":null})"), orvane::norix::commons::JsonReadException);
}

TEST(ModificationRequestJson, PlainRecordsOfThePasswordResetDefaults) {
  // These bodies are not linkable, so links, permissions and additionalObjects are missing from
  // the text. The count 0 and the empty list of managers are still written, whereas the initiating
  // request has nothing to write but its type.
  EXPECT_EQ(write(PasswordResetRequestStatus{}),
            R"({"$type":"request.PasswordResetRequestStatus","nrAccepted":0,"managers":[]})");
  EXPECT_EQ(write(InitiatePasswordResetRequest{}), R"({"$type":"request.InitiatePasswordResetRequest"})");
  auto status = readAs<PasswordResetRequestStatus, NonLinkable>(R"({"$type":"request.PasswordResetRequestStatus"})");
  // Both checks come first because the next line dereferences the record and then the list. A
  // managers member that is left out reads as an empty list, not as an absent one.
  ASSERT_TRUE(status && status->getManagers());
  EXPECT_TRUE(status->getManagers()->empty());
}

Ref<group::GroupPrimer> groupRef(std::int64_t id, const char* name, const char* unit = nullptr) {
  auto g = std::make_shared<group::GroupPrimer>();
  g->setLink(selfLink(id, "group/" + std::to_string(id)));
  g->setName(name);
  // Without a unit name the group gets no organisational unit at all, which is a different case
  // from a unit without a name. The test of the source unit depends on this.
  if (unit) {
    auto ou = std::make_shared<organization::OrganizationalUnitPrimer>();
    ou->setName(unit);
    g->setOrganizationalUnit(ou);
  }
  return g;
}

Ref<provisioning::GroupOnSystem> groupOnSystem(const char* systemName) {
  auto gos = std::make_shared<provisioning::GroupOnSystem>();
  gos->setType(provisioning::GroupOnSystemType::POSIX_GROUP);
  gos->setNameInSystem("cn=ops");
  // A null name leaves the system unset, giving a group on a system whose getSystem is null. That
  // is the middle step between no group on system and a complete one.
  if (systemName) {
    auto system = std::make_shared<provisioning::ProvisionedSystemPrimer>();
    system->setName(systemName);
    gos->setSystem(system);
  }
  return gos;
}

TEST(ModificationRequestJson, MissingMembersKeepTheirDefaults) {
  // The count is taken as read and not worked out from the list: groupCount 3 stays 3 beside an
  // empty list of groups.
  auto remove = readAs<RemoveGroupRequest>(R"({"$type":"request.RemoveGroupRequest","groupCount":3})");
  ASSERT_TRUE(remove && remove->getGroups() && remove->getGroupNames());
  EXPECT_TRUE(remove->getGroups()->empty());
  EXPECT_EQ(remove->getGroupCount(), 3);
  // Here the default is true, so a reader that reset missing flags to false would be caught. The
  // next record shows that an explicit false does replace it.
  auto grant = readAs<GrantGroupOnSystemRequest>(R"({"$type":"request.GrantGroupOnSystemRequest"})");
  ASSERT_TRUE(grant);
  EXPECT_TRUE(grant->isActivationRequired());
  auto off = readAs<CreateGroupOnSystemRequest>(
      R"({"$type":"request.CreateGroupOnSystemRequest","activationRequired":false})");
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->isActivationRequired());
  auto move = readAs<MoveGroupsRequest>(R"({"$type":"request.MoveGroupsRequest"})");
  ASSERT_TRUE(move && move->getGroups());
  EXPECT_TRUE(move->getGroups()->empty());
}

// getSystem, isAddMember and getSourceOrganizationalUnit look like properties but are derived from
// other members. Each request is first filled so that its getter has a real value; otherwise a
// missing key could just mean that there was nothing to write.
TEST(ModificationRequestJson, ComputedValuesNeverReachTheWire) {
  TransferGroupOnSystemOwnershipRequest transfer;
  transfer.setGroupOnSystem(groupOnSystem("ldap"));
  EXPECT_FALSE(ObjectMapper::parse(write(transfer)).contains("system"));
  UpdateGroupMembershipRequest update;
  update.setUpdateGroupMembershipType(UpdateGroupMembershipType::ADD);
  EXPECT_FALSE(ObjectMapper::parse(write(update)).contains("addMember"));
  MoveGroupsRequest move;
  // The group needs a unit of its own, for the source unit is taken from it. contains looks at
  // top-level keys, so the unit nested in the group does not disturb the check.
  move.setGroups(std::vector<Ref<group::GroupPrimer>>{groupRef(8, "A", "Finance")});
  EXPECT_FALSE(ObjectMapper::parse(write(move)).contains("sourceOrganizationalUnit"));
}

TEST(RequestBehaviour, AddMemberOnlyForAdd) {
  UpdateGroupMembershipRequest update;
  // With no membership type set the answer is false, not an error.
  EXPECT_FALSE(update.isAddMember());
  for (UpdateGroupMembershipType type : enumValues<UpdateGroupMembershipType>()) {
    update.setUpdateGroupMembershipType(type);
    EXPECT_EQ(update.isAddMember(), type == UpdateGroupMembershipType::ADD);
  }
}

TEST(RequestBehaviour, GroupExclusionIsReviewedWhenItConnects) {
  SetupGroupExclusionRequest exclusion;
  exclusion.setConnect(true);
  // The call goes through the base class on purpose, so it shows that the exclusion's own rule
  // also applies to code that knows just a ModificationRequest. No kind is set at this point, so
  // the true can come from connect alone.
  const ModificationRequest& base = exclusion;
  EXPECT_TRUE(base.isReviewed());
  exclusion.setConnect(false);
  // REMOVE_GROUP is a reviewed kind, yet the answer stays false. The connect flag replaces the
  // rule by kind and is not added to it.
  exclusion.setType(ModificationRequestType::REMOVE_GROUP);
  EXPECT_FALSE(base.isReviewed());
}

TEST(RequestBehaviour, SystemOfTheGroupOnSystem) {
  TransferGroupOnSystemOwnershipRequest transfer;
  // Two different gaps give null: first no group on system at all, then one without a system. The
  // getter has to check both before it goes on to the system.
  EXPECT_EQ(transfer.getSystem(), nullptr);
  transfer.setGroupOnSystem(groupOnSystem(nullptr));
  EXPECT_EQ(transfer.getSystem(), nullptr);
  transfer.setGroupOnSystem(groupOnSystem("ldap"));
  ASSERT_TRUE(transfer.getSystem());
  EXPECT_EQ(transfer.getSystem()->getName(), "ldap");
  // Compares pointers, so the getter must hand out the same shared object and not an equal copy.
  EXPECT_EQ(transfer.getSystem(), transfer.getGroupOnSystem()->getSystem());
}

// Equality of shared pointers is identity, so each check proves that the constructor kept the
// reference it was given. CreateServiceAccountRequest has a constructor for a group and one for a
// system, and the static type of the argument chooses between them.
TEST(RequestBehaviour, ReferenceConstructorsStoreTheVeryReference) {
  auto group = groupRef(7, "Ops");
  EXPECT_EQ(EnableProfileAdministrationRequest(group).getGroup(), group);
  EXPECT_EQ(EnableTechnicalAdministrationRequest(group).getGroup(), group);
  EXPECT_EQ(JoinVaultRequest(group).getGroup(), group);
  EXPECT_EQ(CreateProvisionedNamespaceRequest(group).getGroup(), group);
  EXPECT_EQ(CreateServiceAccountRequest(group).getGroup(), group);
  auto system = std::make_shared<provisioning::ProvisionedSystemPrimer>();
  EXPECT_EQ(CreateServiceAccountRequest(system).getSystem(), system);
  auto profile = std::make_shared<profile::AccessProfilePrimer>();
  EXPECT_EQ(LinkDirectoryToAccessProfileRequest(profile).getAccessProfile(), profile);
  // A null reference is accepted and leaves a request that writes the same text as a new one.
  EXPECT_EQ(write(JoinVaultRequest(Ref<group::GroupPrimer>())), write(JoinVaultRequest{}));
  EXPECT_EQ(write(LinkDirectoryToAccessProfileRequest(Ref<profile::AccessProfilePrimer>())),
            write(LinkDirectoryToAccessProfileRequest{}));
}

TEST(RequestBehaviour, SourceUnitIsThatOfTheFirstGroup) {
  MoveGroupsRequest move;
  EXPECT_EQ(move.getSourceOrganizationalUnit(), nullptr);
  auto finance = groupRef(8, "A", "Finance");
  auto sales = groupRef(9, "B", "Sales");
  // This is the unit of the request itself, the target of the move. It is set so that a getter
  // returning it by mistake would be noticed.
  auto own = std::make_shared<organization::OrganizationalUnitPrimer>();
  own->setName("Target");
  move.setOrganizationalUnit(own);
  move.setGroups(std::vector<Ref<group::GroupPrimer>>{finance, sales});
  EXPECT_EQ(move.getSourceOrganizationalUnit(), finance->getOrganizationalUnit());
  // The same two groups in reverse order now give Sales, so the position in the list decides and
  // later groups are not considered.
  move.setGroups(std::vector<Ref<group::GroupPrimer>>{sales, finance});
  EXPECT_EQ(move.getSourceOrganizationalUnit()->getName(), "Sales");
  // A first group without a unit gives null; the getter does not fall back on the target unit,
  // which is still set here.
  move.setGroups(std::vector<Ref<group::GroupPrimer>>{groupRef(10, "C")});
  EXPECT_EQ(move.getSourceOrganizationalUnit(), nullptr);
}

TEST(RequestBehaviour, DisplayTextsOfTheCreateKinds) {
  CreateGroupRequest group;
  CreateProvisionedNamespaceRequest ns;
  CreateServiceAccountRequest sa;
  EXPECT_FALSE(group.toOmschrijving());
  EXPECT_FALSE(ns.toOmschrijving());
  EXPECT_FALSE(sa.toOmschrijving());
  // Without a display text toString gives just the class name, and null after the @ because the
  // request has no self link. Once there is a text it follows in parentheses, as checked below.
  EXPECT_EQ(group.toString(), "CreateGroupRequest@null");
  // The spaces are there to show that the name is passed on untrimmed, in the display text as well
  // as in toString.
  group.setGroupName(" New Group ");
  ns.setNamespaceName("");
  sa.setUsername("svc");
  EXPECT_EQ(group.toOmschrijving(), " New Group ");
  // An empty name is a value and gives an empty text; just an absent name gives no text.
  EXPECT_EQ(ns.toOmschrijving(), "");
  EXPECT_EQ(sa.toOmschrijving(), "svc");
  EXPECT_EQ(group.toString(), "CreateGroupRequest( New Group )@null");
  EXPECT_FALSE(RemoveGroupRequest{}.toOmschrijving());
}

TEST(RequestEnums, ConstantsInDeclarationOrder) {
  // The loops above cover whatever enumValues returns, so this number guards against a constant
  // that silently drops out of them. It has to change together with the enumeration.
  EXPECT_EQ(enumValues<ModificationRequestType>().size(), 41u);
  EXPECT_EQ(enumValues<ModificationRequestStatus>(),
            (std::vector<ModificationRequestStatus>{
                ModificationRequestStatus::REQUESTED, ModificationRequestStatus::ALLOWED,
                ModificationRequestStatus::DISALLOWED, ModificationRequestStatus::CANCELLED}));
  EXPECT_EQ(enumValues<GroupNestAccountAction>().size(), 3u);
  EXPECT_EQ(enumValues<PasswordResetEmailType>().size(), 3u);
  EXPECT_EQ(enumValues<ResetRequestAction>(),
            (std::vector<ResetRequestAction>{ResetRequestAction::CANCEL, ResetRequestAction::FINISH}));
}

}  // namespace
