// The descriptors, codecs and registration of the records of the request area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"
#include "servicecontract/model/request/AbstractApplicationModificationRequest.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"
#include "servicecontract/model/request/AcceptCreateGroupOnSystemRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateGroupRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateProvisionedNamespaceRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateServiceAccountRequestParameters.h"
#include "servicecontract/model/request/AcceptGrantAccessRequestParameters.h"
#include "servicecontract/model/request/AcceptJoinGroupRequestParameters.h"
#include "servicecontract/model/request/AcceptModificationRequestParameters.h"
#include "servicecontract/model/request/AcceptUpdateGroupMembershipRequestParameters.h"
#include "servicecontract/model/request/AddGroupAdminRequest.h"
#include "servicecontract/model/request/AddGroupToAccessProfileRequest.h"
#include "servicecontract/model/request/CreateGroupOnSystemRequest.h"
#include "servicecontract/model/request/CreateGroupRequest.h"
#include "servicecontract/model/request/CreateProvisionedNamespaceRequest.h"
#include "servicecontract/model/request/CreateServiceAccountRequest.h"
#include "servicecontract/model/request/Disable2FARequest.h"
#include "servicecontract/model/request/EnableProfileAdministrationRequest.h"
#include "servicecontract/model/request/EnableTechnicalAdministrationRequest.h"
#include "servicecontract/model/request/ExtendAccessRequest.h"
#include "servicecontract/model/request/GrantAccessRequest.h"
#include "servicecontract/model/request/GrantApplicationRequest.h"
#include "servicecontract/model/request/GrantClientPermissionRequest.h"
#include "servicecontract/model/request/GrantGroupOnSystemRequest.h"
#include "servicecontract/model/request/GrantGroupOnSystemRequestRequest.h"
#include "servicecontract/model/request/GrantServiceAccountGroupRequest.h"
#include "servicecontract/model/request/InitiatePasswordResetRequest.h"
#include "servicecontract/model/request/JoinGroupRequest.h"
#include "servicecontract/model/request/JoinVaultRequest.h"
#include "servicecontract/model/request/LinkDirectoryToAccessProfileRequest.h"
#include "servicecontract/model/request/ModificationRequest.h"
#include "servicecontract/model/request/ModificationRequestReport.h"
#include "servicecontract/model/request/ModificationRequestReportChangeDescription.h"
#include "servicecontract/model/request/ModificationRequestReportChangeDetails.h"
#include "servicecontract/model/request/ModificationRequestReportErrorDetails.h"
#include "servicecontract/model/request/ModificationRequestReportObjectChangeDetails.h"
#include "servicecontract/model/request/MoveGroupsRequest.h"
#include "servicecontract/model/request/PasswordResetRequest.h"
#include "servicecontract/model/request/PasswordResetRequestStatus.h"
#include "servicecontract/model/request/RemoveAccessProfileRequest.h"
#include "servicecontract/model/request/RemoveGroupRequest.h"
#include "servicecontract/model/request/RemoveOrganizationalUnitRequest.h"
#include "servicecontract/model/request/RemoveProvisionedSystemRequest.h"
#include "servicecontract/model/request/ReviewAuditRequest.h"
#include "servicecontract/model/request/RevokeAdminRequest.h"
#include "servicecontract/model/request/SetupAuthorizingGroupRequest.h"
#include "servicecontract/model/request/SetupGroupExclusionRequest.h"
#include "servicecontract/model/request/SetupNestedGroupRequest.h"
#include "servicecontract/model/request/TransferAccessProfileOwnershipRequest.h"
#include "servicecontract/model/request/TransferApplicationAdministrationRequest.h"
#include "servicecontract/model/request/TransferApplicationOwnershipRequest.h"
#include "servicecontract/model/request/TransferGroupOnSystemOwnershipRequest.h"
#include "servicecontract/model/request/TransferOrganizationalUnitOwnershipRequest.h"
#include "servicecontract/model/request/TransferProvisionedSystemAdministrationRequest.h"
#include "servicecontract/model/request/TransferProvisionedSystemContentAdministrationRequest.h"
#include "servicecontract/model/request/TransferProvisionedSystemOwnershipRequest.h"
#include "servicecontract/model/request/TransferServiceAccountAdministrationRequest.h"
#include "servicecontract/model/request/UpdateGroupMembershipRequest.h"
#include "servicecontract/model/request/VerifyInternalAccountRequest.h"

namespace orvane::servicecontract::model::request {

// Each entry pairs a record with the same field list that its header passes to ORVANE_RECORD:
// MoveGroupsRequest has ORVANE_FIELDS_MoveGroupsRequest in both places, and ReviewAuditRequest,
// which adds no fields, has ORVANE_NO_FIELDS in both. When a record gains its first field, both
// places have to change together. A new record needs its include above and one entry here. The
// entries are not limited to the kinds of ModificationRequestType: abstract bases, acceptance
// parameters, report records and PasswordResetRequestStatus have theirs too. Type ids are not
// repeated here; they stand in the headers.
ORVANE_DEFINE_RECORD(AbstractAccessProfileModificationRequest, ORVANE_FIELDS_AbstractAccessProfileModificationRequest)
ORVANE_DEFINE_RECORD(AbstractApplicationModificationRequest, ORVANE_FIELDS_AbstractApplicationModificationRequest)
ORVANE_DEFINE_RECORD(AbstractOrganizationalUnitModificationRequest,
                     ORVANE_FIELDS_AbstractOrganizationalUnitModificationRequest)
ORVANE_DEFINE_RECORD(AbstractProvisionedSystemModificationRequest,
                     ORVANE_FIELDS_AbstractProvisionedSystemModificationRequest)
ORVANE_DEFINE_RECORD(AcceptCreateGroupOnSystemRequestParameters,
                     ORVANE_FIELDS_AcceptCreateGroupOnSystemRequestParameters)
ORVANE_DEFINE_RECORD(AcceptCreateGroupRequestParameters, ORVANE_FIELDS_AcceptCreateGroupRequestParameters)
ORVANE_DEFINE_RECORD(AcceptCreateProvisionedNamespaceRequestParameters,
                     ORVANE_FIELDS_AcceptCreateProvisionedNamespaceRequestParameters)
ORVANE_DEFINE_RECORD(AcceptCreateServiceAccountRequestParameters,
                     ORVANE_FIELDS_AcceptCreateServiceAccountRequestParameters)
ORVANE_DEFINE_RECORD(AcceptGrantAccessRequestParameters, ORVANE_FIELDS_AcceptGrantAccessRequestParameters)
ORVANE_DEFINE_RECORD(AcceptJoinGroupRequestParameters, ORVANE_FIELDS_AcceptJoinGroupRequestParameters)
ORVANE_DEFINE_RECORD(AcceptModificationRequestParameters, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(AcceptUpdateGroupMembershipRequestParameters,
                     ORVANE_FIELDS_AcceptUpdateGroupMembershipRequestParameters)
ORVANE_DEFINE_RECORD(AddGroupAdminRequest, ORVANE_FIELDS_AddGroupAdminRequest)
ORVANE_DEFINE_RECORD(AddGroupToAccessProfileRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(CreateGroupOnSystemRequest, ORVANE_FIELDS_CreateGroupOnSystemRequest)
ORVANE_DEFINE_RECORD(CreateGroupRequest, ORVANE_FIELDS_CreateGroupRequest)
ORVANE_DEFINE_RECORD(CreateProvisionedNamespaceRequest, ORVANE_FIELDS_CreateProvisionedNamespaceRequest)
ORVANE_DEFINE_RECORD(CreateServiceAccountRequest, ORVANE_FIELDS_CreateServiceAccountRequest)
ORVANE_DEFINE_RECORD(Disable2FARequest, ORVANE_FIELDS_Disable2FARequest)
ORVANE_DEFINE_RECORD(EnableProfileAdministrationRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(EnableTechnicalAdministrationRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(ExtendAccessRequest, ORVANE_FIELDS_ExtendAccessRequest)
ORVANE_DEFINE_RECORD(GrantAccessRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(GrantApplicationRequest, ORVANE_FIELDS_GrantApplicationRequest)
ORVANE_DEFINE_RECORD(GrantClientPermissionRequest, ORVANE_FIELDS_GrantClientPermissionRequest)
ORVANE_DEFINE_RECORD(GrantGroupOnSystemRequest, ORVANE_FIELDS_GrantGroupOnSystemRequest)
ORVANE_DEFINE_RECORD(GrantGroupOnSystemRequestRequest, ORVANE_FIELDS_GrantGroupOnSystemRequestRequest)
ORVANE_DEFINE_RECORD(GrantServiceAccountGroupRequest, ORVANE_FIELDS_GrantServiceAccountGroupRequest)
ORVANE_DEFINE_RECORD(InitiatePasswordResetRequest, ORVANE_FIELDS_InitiatePasswordResetRequest)
ORVANE_DEFINE_RECORD(JoinGroupRequest, ORVANE_FIELDS_JoinGroupRequest)
ORVANE_DEFINE_RECORD(JoinVaultRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(LinkDirectoryToAccessProfileRequest, ORVANE_FIELDS_LinkDirectoryToAccessProfileRequest)
ORVANE_DEFINE_RECORD(ModificationRequest, ORVANE_FIELDS_ModificationRequest)
ORVANE_DEFINE_RECORD(ModificationRequestReport, ORVANE_FIELDS_ModificationRequestReport)
ORVANE_DEFINE_RECORD(ModificationRequestReportChangeDescription,
                     ORVANE_FIELDS_ModificationRequestReportChangeDescription)
ORVANE_DEFINE_RECORD(ModificationRequestReportChangeDetails, ORVANE_FIELDS_ModificationRequestReportChangeDetails)
ORVANE_DEFINE_RECORD(ModificationRequestReportErrorDetails, ORVANE_FIELDS_ModificationRequestReportErrorDetails)
ORVANE_DEFINE_RECORD(ModificationRequestReportObjectChangeDetails,
                     ORVANE_FIELDS_ModificationRequestReportObjectChangeDetails)
ORVANE_DEFINE_RECORD(MoveGroupsRequest, ORVANE_FIELDS_MoveGroupsRequest)
ORVANE_DEFINE_RECORD(PasswordResetRequest, ORVANE_FIELDS_PasswordResetRequest)
ORVANE_DEFINE_RECORD(PasswordResetRequestStatus, ORVANE_FIELDS_PasswordResetRequestStatus)
ORVANE_DEFINE_RECORD(RemoveAccessProfileRequest, ORVANE_FIELDS_RemoveAccessProfileRequest)
ORVANE_DEFINE_RECORD(RemoveGroupRequest, ORVANE_FIELDS_RemoveGroupRequest)
ORVANE_DEFINE_RECORD(RemoveOrganizationalUnitRequest, ORVANE_FIELDS_RemoveOrganizationalUnitRequest)
ORVANE_DEFINE_RECORD(RemoveProvisionedSystemRequest, ORVANE_FIELDS_RemoveProvisionedSystemRequest)
ORVANE_DEFINE_RECORD(ReviewAuditRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(RevokeAdminRequest, ORVANE_FIELDS_RevokeAdminRequest)
ORVANE_DEFINE_RECORD(SetupAuthorizingGroupRequest, ORVANE_FIELDS_SetupAuthorizingGroupRequest)
ORVANE_DEFINE_RECORD(SetupGroupExclusionRequest, ORVANE_FIELDS_SetupGroupExclusionRequest)
ORVANE_DEFINE_RECORD(SetupNestedGroupRequest, ORVANE_FIELDS_SetupNestedGroupRequest)
ORVANE_DEFINE_RECORD(TransferAccessProfileOwnershipRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferApplicationAdministrationRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferApplicationOwnershipRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferGroupOnSystemOwnershipRequest, ORVANE_FIELDS_TransferGroupOnSystemOwnershipRequest)
ORVANE_DEFINE_RECORD(TransferOrganizationalUnitOwnershipRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferProvisionedSystemAdministrationRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferProvisionedSystemContentAdministrationRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferProvisionedSystemOwnershipRequest, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(TransferServiceAccountAdministrationRequest,
                     ORVANE_FIELDS_TransferServiceAccountAdministrationRequest)
ORVANE_DEFINE_RECORD(UpdateGroupMembershipRequest, ORVANE_FIELDS_UpdateGroupMembershipRequest)
ORVANE_DEFINE_RECORD(VerifyInternalAccountRequest, ORVANE_FIELDS_VerifyInternalAccountRequest)

}  // namespace orvane::servicecontract::model::request
