/*
 * Answers three questions about a kind of request: whether it is reviewed, which record carries
 * it, and which record carries the parameters of its acceptance. The two type ids come from one
 * constant table, which both id functions reach through the same lookup by position, so the order
 * of the rows has to follow the order of the constants in the header. The review answer does not
 * use the table; it is a fixed comparison against three kinds. Nothing here changes after
 * compilation, and the returned views point at string literals, so callers may keep them.
 */
#include "servicecontract/model/request/ModificationRequestType.h"

#include <array>
#include <cstddef>

namespace orvane::servicecontract::model::request {

namespace {

// A row of the table. The ids are views of string literals, which live as long as the program, so
// copying a row or handing out a view needs no ownership.
struct KindRecords {
  ModificationRequestType kind;
  // Has to equal, character for character, the id that the record's header gives to ORVANE_RECORD:
  // the row of MOVE_GROUPS and MoveGroupsRequest.h both say "request.MoveGroupsRequest".
  std::string_view request;
  // An empty view means that the kind has no acceptance record of its own. Seven kinds name one:
  // the four CREATE kinds, GRANT_ACCESS, JOIN_GROUP and UPDATE_GROUP_MEMBERSHIP.
  std::string_view acceptance;
};

// One row per kind, in declaration order.
const KindRecords& kindRecords(ModificationRequestType type) {
  using T = ModificationRequestType;
  // A new constant needs its row at the same position as in the header's list, and the extent of
  // 41 raised with it. More rows than the extent do not compile, but fewer do: the rest would be
  // filled with empty ids. The ids are written out because they cannot all be derived from the
  // constant's name: RESET_PASSWORD goes with "request.PasswordResetRequest".
  static constexpr std::array<KindRecords, 41> table{{
      {T::ADD_GROUP_ADMIN, "request.AddGroupAdminRequest", ""},
      {T::ADD_GROUP_TO_ACCESS_PROFILE, "request.AddGroupToAccessProfileRequest", ""},
      {T::CREATE_GROUP, "request.CreateGroupRequest", "request.AcceptCreateGroupRequestParameters"},
      {T::CREATE_GROUP_ON_SYSTEM, "request.CreateGroupOnSystemRequest",
       "request.AcceptCreateGroupOnSystemRequestParameters"},
      {T::CREATE_PROVISIONED_NAMESPACE, "request.CreateProvisionedNamespaceRequest",
       "request.AcceptCreateProvisionedNamespaceRequestParameters"},
      {T::CREATE_SERVICE_ACCOUNT, "request.CreateServiceAccountRequest",
       "request.AcceptCreateServiceAccountRequestParameters"},
      {T::DISABLE_2FA, "request.Disable2FARequest", ""},
      {T::ENABLE_PROFILE_ADMINISTRATION, "request.EnableProfileAdministrationRequest", ""},
      {T::ENABLE_TECHNICAL_ADMINISTRATION, "request.EnableTechnicalAdministrationRequest", ""},
      {T::EXTEND_ACCESS, "request.ExtendAccessRequest", ""},
      {T::GRANT_ACCESS, "request.GrantAccessRequest", "request.AcceptGrantAccessRequestParameters"},
      {T::GRANT_APPLICATION, "request.GrantApplicationRequest", ""},
      {T::GRANT_CLIENT_PERMISSION, "request.GrantClientPermissionRequest", ""},
      {T::GRANT_GROUP_ON_SYSTEM, "request.GrantGroupOnSystemRequest", ""},
      {T::GRANT_GROUP_ON_SYSTEM_REQUEST, "request.GrantGroupOnSystemRequestRequest", ""},
      {T::GRANT_SERVICE_ACCOUNT_GROUP, "request.GrantServiceAccountGroupRequest", ""},
      {T::JOIN_GROUP, "request.JoinGroupRequest", "request.AcceptJoinGroupRequestParameters"},
      {T::JOIN_VAULT, "request.JoinVaultRequest", ""},
      {T::LINK_DIRECTORY_TO_ACCESS_PROFILE, "request.LinkDirectoryToAccessProfileRequest", ""},
      {T::MOVE_GROUPS, "request.MoveGroupsRequest", ""},
      {T::REMOVE_ACCESS_PROFILE, "request.RemoveAccessProfileRequest", ""},
      {T::REMOVE_GROUP, "request.RemoveGroupRequest", ""},
      {T::REMOVE_ORGANIZATIONAL_UNIT, "request.RemoveOrganizationalUnitRequest", ""},
      {T::REMOVE_PROVISIONED_SYSTEM, "request.RemoveProvisionedSystemRequest", ""},
      {T::RESET_PASSWORD, "request.PasswordResetRequest", ""},
      {T::REVIEW_AUDIT, "request.ReviewAuditRequest", ""},
      {T::REVOKE_ADMIN, "request.RevokeAdminRequest", ""},
      {T::SETUP_AUTHORIZING_GROUP, "request.SetupAuthorizingGroupRequest", ""},
      {T::SETUP_GROUP_EXCLUSION, "request.SetupGroupExclusionRequest", ""},
      {T::SETUP_NESTED_GROUP, "request.SetupNestedGroupRequest", ""},
      {T::TRANSFER_ACCESS_PROFILE_OWNERSHIP, "request.TransferAccessProfileOwnershipRequest", ""},
      {T::TRANSFER_APPLICATION_ADMINISTRATION, "request.TransferApplicationAdministrationRequest", ""},
      {T::TRANSFER_APPLICATION_OWNERSHIP, "request.TransferApplicationOwnershipRequest", ""},
      {T::TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP, "request.TransferGroupOnSystemOwnershipRequest", ""},
      {T::TRANSFER_ORGANIZATIONAL_UNIT_OWNERSHIP, "request.TransferOrganizationalUnitOwnershipRequest", ""},
      {T::TRANSFER_PROVISIONED_SYSTEM_ADMINISTRATION, "request.TransferProvisionedSystemAdministrationRequest", ""},
      {T::TRANSFER_PROVISIONED_SYSTEM_CONTENT_ADMINISTRATION,
       "request.TransferProvisionedSystemContentAdministrationRequest", ""},
      {T::TRANSFER_PROVISIONED_SYSTEM_OWNERSHIP, "request.TransferProvisionedSystemOwnershipRequest", ""},
      {T::TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION, "request.TransferServiceAccountAdministrationRequest", ""},
      {T::UPDATE_GROUP_MEMBERSHIP, "request.UpdateGroupMembershipRequest",
       "request.AcceptUpdateGroupMembershipRequestParameters"},
      {T::VERIFY_INTERNAL_ACCOUNT, "request.VerifyInternalAccountRequest", ""},
  }};
  static_assert(table.size() == 41);
  // The value of the constant is the index, which relies on the constants counting from 0 without
  // gaps: CREATE_GROUP, third in the list, has value 2 and finds the third row. A value outside
  // the list, such as 41 cast to the type, makes at() throw std::out_of_range instead of reading
  // past the table.
  return table.at(static_cast<std::size_t>(type));
}

}  // namespace

// Judges by kind alone, so a new kind counts as not reviewed until it is added here. A record can
// decide differently: SetupGroupExclusionRequest overrides its own isReviewed() and answers by its
// connect flag, while this function gives false for SETUP_GROUP_EXCLUSION.
bool isReviewed(ModificationRequestType type) {
  return type == ModificationRequestType::MOVE_GROUPS || type == ModificationRequestType::REMOVE_GROUP ||
         type == ModificationRequestType::REVIEW_AUDIT;
}

std::string_view requestTypeId(ModificationRequestType type) { return kindRecords(type).request; }
// Callers have to test for an empty result before they look up a record by it; JOIN_VAULT, for
// one, yields an empty view.
std::string_view acceptanceTypeId(ModificationRequestType type) { return kindRecords(type).acceptance; }

}  // namespace orvane::servicecontract::model::request
