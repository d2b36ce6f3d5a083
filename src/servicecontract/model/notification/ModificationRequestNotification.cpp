/*
 * Derives the message key and the named parameters of a notification from its modification
 * request. Both methods reach the request through its base class and find the concrete kind by
 * dynamic casts. The key takes its detail suffix from the first kind that matches, while the
 * parameters are gathered by a run of separate checks, of which several may apply to one request.
 * Only the key depends on the reader in the context. A notification without a request is accepted
 * by both: it gives a bare key and an empty map.
 */
#include "servicecontract/model/notification/ModificationRequestNotification.h"

#include "norix/commons/Text.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"
#include "servicecontract/model/request/AbstractApplicationModificationRequest.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"
#include "servicecontract/model/request/AbstractProvisionedSystemModificationRequest.h"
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
#include "servicecontract/model/request/TransferGroupOnSystemOwnershipRequest.h"
#include "servicecontract/model/request/TransferServiceAccountAdministrationRequest.h"
#include "servicecontract/model/request/UpdateGroupMembershipRequest.h"
#include "servicecontract/model/request/VerifyInternalAccountRequest.h"

namespace orvane::servicecontract::model::notification {

namespace r = request;

namespace {

// The parameter value where a request names no group.
const I18NResourceKey& privateGroupMarker() {
  // Built on the first call and shared afterwards. Its type, not its text, marks it as a message
  // key, so a group that is really named "group.private" stays distinguishable as a plain string.
  static const I18NResourceKey marker("group.private");
  return marker;
}

// Null when the request is of another kind. Classes derived from T match too, so a test for an
// abstract class catches its whole family. The pointer is borrowed from the request and must not
// outlive it.
template <class T>
const T* as(const r::ModificationRequest& request) {
  return dynamic_cast<const T*>(&request);
}

// The name member of a referenced record; absent with the reference.
template <class T>
Text nameOf(const Ref<T>& record) {
  return record ? record->getName() : std::nullopt;
}

// The display text of a referenced record; absent with the reference.
template <class T>
Text displayOf(const Ref<T>& record) {
  return record ? record->toOmschrijving() : std::nullopt;
}

// An absent constant becomes the word "null", so a key built from it still has a part in that
// place.
template <norix::marshalling::ContractEnum E>
std::string constantOrNull(const Opt<E>& constant) {
  return constant ? std::string(norix::marshalling::enumName(*constant)) : "null";
}

std::string lowerCase(std::string_view text) { return norix::commons::toLowerAscii(text); }

// ADD_GROUP_ADMIN gives addgroupadmin.
std::string kindWord(const Opt<r::ModificationRequestType>& type) {
  // Underscores are dropped first and the rest is lowered afterwards; an absent type gives "null".
  std::string word;
  for (char c : constantOrNull(type))
    if (c != '_') word += c;
  return lowerCase(word);
}

std::string connectWord(bool connect) { return connect ? ".connect" : ".disconnect"; }

// The first matching kind decides, so the order matters if one class derives from another. Each
// suffix brings its own leading dot, and a kind without details gives an empty string, so the
// caller can append the result unconditionally.
std::string kindSuffix(const r::ModificationRequest& request, const NotificationContext& context) {
  // The constant keeps the spelling of its enumeration here and for the permission type below;
  // only the account action of a nested group is lowered.
  if (auto* q = as<r::SetupAuthorizingGroupRequest>(request))
    return "." + constantOrNull(q->getAuthorizingGroupType()) + connectWord(q->isConnect());
  if (auto* q = as<r::SetupGroupExclusionRequest>(request)) return connectWord(q->isConnect());
  // Connecting with no account action set gives ".connect.null".
  if (auto* q = as<r::SetupNestedGroupRequest>(request))
    return connectWord(q->isConnect()) + "." + lowerCase(constantOrNull(q->getAccountAction()));
  if (auto* q = as<r::GrantClientPermissionRequest>(request)) return "." + constantOrNull(q->getPermissionType());
  if (auto* q = as<r::UpdateGroupMembershipRequest>(request)) return q->isAddMember() ? ".add" : ".update";
  if (auto* q = as<r::GrantApplicationRequest>(request)) return q->getAccessProfile() ? ".profile" : ".group";
  // An access profile takes precedence: the activation flag counts only when there is none.
  if (auto* q = as<r::GrantGroupOnSystemRequest>(request))
    return q->getAccessProfile() ? ".profile" : q->isActivationRequired() ? ".dynamic" : ".static";
  if (auto* q = as<r::GrantGroupOnSystemRequestRequest>(request))
    return q->getAccessProfile() ? ".profile" : q->isActivationRequired() ? ".dynamic" : ".static";
  // The one suffix that depends on the reader rather than on the request.
  if (as<r::CreateGroupRequest>(request)) return context.isInMultipleOrganizationalUnits() ? ".ou" : "";
  if (auto* q = as<r::CreateGroupOnSystemRequest>(request)) return q->getAccessProfile() ? ".profile" : ".group";
  if (auto* q = as<r::JoinGroupRequest>(request)) return q->getAccessProfile() ? ".profile" : "";
  return "";
}

// A null reference is turned into the absent alternative, so that a consumer of the variant does
// not meet a record alternative that holds null.
I18NValue recordValue(const Ref<norix::marshalling::Record>& record) {
  if (!record) return std::monostate{};
  return record;
}

// "gosType", "gosName" (the record itself) and "system" of a group on a system.
void putGroupOnSystem(I18NParameters& parameters, const Ref<provisioning::GroupOnSystem>& groupOnSystem) {
  // Without a group on a system the three entries are still put, each with an absent value.
  parameters.put("gosType", i18nValue(groupOnSystem ? groupOnSystem->getType() : std::nullopt));
  parameters.put("gosName", recordValue(groupOnSystem));
  parameters.put("system", i18nValue(groupOnSystem ? nameOf(groupOnSystem->getSystem()) : std::nullopt));
}

}  // namespace

// The parts come in a fixed order: kind, details, ".me", ".n". The removal of three groups, read
// by its own requester, therefore ends in ".me.n".
std::string ModificationRequestNotification::getDescriptionI18NKey(const NotificationContext& context) const {
  const auto& request = getRequest();
  std::string key = "modrequest.long." + kindWord(request ? request->getType() : std::nullopt);
  // Without a request the key is "modrequest.long.null"; the steps below dereference the request.
  if (!request) return key;
  key += kindSuffix(*request, context);
  const auto& reader = context.getAccount();
  // Both accounts must be present: an unknown reader or requester never counts as the same person.
  if (reader && request->getAccount() && reader->equals(*request->getAccount())) key += ".me";
  // A count of 0 takes the ".n" form as well, since only exactly 1 is singular.
  if (auto* q = as<r::RemoveGroupRequest>(*request); q && q->getGroupCount() != 1) key += ".n";
  return key;
}

I18NParameters ModificationRequestNotification::getI18NNamedParameters() const {
  I18NParameters p;
  const auto& request = getRequest();
  // Returning early lets the rest of the method work on a reference without further null checks.
  if (!request) return p;
  const r::ModificationRequest& q = *request;

  p.put("requester", i18nValue(displayOf(q.getAccount())));

  // A group that the request refers to wins over names carried by the request itself. Exactly one
  // of "groupName" and "groupCount" is put by this chain.
  if (q.getGroup()) {
    p.put("groupName", i18nValue(q.getGroup()->getName()));
  } else if (auto* remove = as<r::RemoveGroupRequest>(q)) {
    const auto& names = remove->getGroupNames();
    // The list may be absent. One name gives "groupName"; an absent list, an empty one or one with
    // several names gives "groupCount" instead.
    if (names && names->size() == 1)
      p.put("groupName", names->front());
    else
      p.put("groupCount", remove->getGroupCount());
  } else if (auto* create = as<r::CreateGroupRequest>(q)) {
    // There is no group reference in this branch, so the name comes from the request's own text.
    p.put("groupName", i18nValue(create->getGroupName()));
  } else {
    p.put("groupName", privateGroupMarker());
  }

  // From here on the checks are independent, not a chain, so a request that fits several classes
  // gets the entries of each of them.
  if (auto* x = as<r::AddGroupAdminRequest>(q)) p.put("newAdmin", i18nValue(displayOf(x->getNewAdmin())));
  if (auto* x = as<r::AbstractApplicationModificationRequest>(q))
    p.put("application", i18nValue(nameOf(x->getApplication())));
  // Without a profile the entry is left out altogether, unlike "application" above, which is put
  // with an absent value.
  if (auto* x = as<r::AbstractAccessProfileModificationRequest>(q); x && x->getAccessProfile())
    p.put("accessProfile", i18nValue(x->getAccessProfile()->getName()));
  if (auto* x = as<r::RemoveAccessProfileRequest>(q)) p.put("accessProfile", i18nValue(x->getAccessProfileName()));
  if (auto* x = as<r::CreateServiceAccountRequest>(q)) p.put("username", i18nValue(x->getUsername()));
  // Here "gosName" is the plain name that the request carries, whereas putGroupOnSystem puts the
  // record under the same parameter name.
  if (auto* x = as<r::CreateGroupOnSystemRequest>(q)) {
    p.put("gosName", i18nValue(x->getNameInSystem()));
    p.put("gosType", i18nValue(x->getGroupOnSystemType()));
    if (x->getAccessProfile()) p.put("accessProfile", i18nValue(x->getAccessProfile()->getName()));
  }
  if (auto* x = as<r::CreateProvisionedNamespaceRequest>(q)) p.put("namespaceName", i18nValue(x->getNamespaceName()));
  if (auto* x = as<r::ExtendAccessRequest>(q)) p.put("extendUntil", i18nValue(x->getExtendUntil()));
  if (auto* x = as<r::GrantApplicationRequest>(q)) p.put("application", i18nValue(nameOf(x->getApplication())));
  if (auto* x = as<r::GrantClientPermissionRequest>(q)) {
    p.put("permissionType", i18nValue(x->getPermissionType()));
    if (x->getSystem()) p.put("system", i18nValue(x->getSystem()->getName()));
    // Repeats under "group" what the chain above put under "groupName", with the same marker when
    // the request names no group.
    if (q.getGroup())
      p.put("group", i18nValue(q.getGroup()->getName()));
    else
      p.put("group", privateGroupMarker());
  }
  if (auto* x = as<r::GrantGroupOnSystemRequest>(q)) {
    putGroupOnSystem(p, x->getGroupOnSystem());
    // Put beside "requester", which is the account of this request itself.
    p.put("originalRequester", i18nValue(displayOf(x->getOriginalRequester())));
  }
  if (auto* x = as<r::GrantGroupOnSystemRequestRequest>(q)) putGroupOnSystem(p, x->getGroupOnSystem());
  if (auto* x = as<r::GrantServiceAccountGroupRequest>(q)) {
    putGroupOnSystem(p, x->getGroupOnSystem());
    p.put("serviceAccount", i18nValue(nameOf(x->getServiceAccount())));
  }
  if (auto* x = as<r::LinkDirectoryToAccessProfileRequest>(q)) p.put("directory", i18nValue(nameOf(x->getDirectory())));
  // The removal is tested first because it carries the system's name as text. The else keeps a
  // removal that also belongs to the abstract kind from taking the name from the reference.
  if (auto* x = as<r::RemoveProvisionedSystemRequest>(q))
    p.put("system", i18nValue(x->getSystemName()));
  else if (auto* y = as<r::AbstractProvisionedSystemModificationRequest>(q))
    p.put("system", i18nValue(nameOf(y->getSystem())));
  // Same order as for systems: the name stored in the removal goes before the one read through the
  // reference.
  if (auto* x = as<r::RemoveOrganizationalUnitRequest>(q)) {
    p.put("organizationalUnit", i18nValue(x->getOrganizationalUnitName()));
  } else if (auto* y = as<r::AbstractOrganizationalUnitModificationRequest>(q)) {
    p.put("organizationalUnit", i18nValue(nameOf(y->getOrganizationalUnit())));
    // Tested inside this branch, so the count is put only for a move that is also a modification
    // of an organisational unit. It comes in addition to the "groupName" put earlier.
    if (auto* move = as<r::MoveGroupsRequest>(q)) p.put("groupCount", move->getGroupCount());
  }
  if (auto* x = as<r::RevokeAdminRequest>(q)) p.put("admin", i18nValue(displayOf(x->getAdmin())));
  // This kind and the next two share the name "requestingGroup"; the request's own group stays
  // under "groupName".
  if (auto* x = as<r::SetupAuthorizingGroupRequest>(q))
    p.put("requestingGroup", i18nValue(nameOf(x->getRequestingGroup())));
  if (auto* x = as<r::SetupGroupExclusionRequest>(q))
    p.put("requestingGroup", i18nValue(nameOf(x->getRequestingGroup())));
  if (auto* x = as<r::SetupNestedGroupRequest>(q)) p.put("requestingGroup", i18nValue(nameOf(x->getRequestingGroup())));
  if (auto* x = as<r::TransferGroupOnSystemOwnershipRequest>(q)) putGroupOnSystem(p, x->getGroupOnSystem());
  if (auto* x = as<r::TransferServiceAccountAdministrationRequest>(q)) {
    const auto& serviceAccount = x->getServiceAccount();
    p.put("serviceAccount", i18nValue(nameOf(serviceAccount)));
    // The system is reached through the service account, so both links may be missing: the account
    // is checked here, the system in nameOf.
    p.put("system", i18nValue(serviceAccount ? nameOf(serviceAccount->getSystem()) : std::nullopt));
  }
  if (auto* x = as<r::UpdateGroupMembershipRequest>(q))
    p.put("accountToUpdate", i18nValue(displayOf(x->getAccountToUpdate())));
  if (auto* x = as<r::VerifyInternalAccountRequest>(q)) {
    // The account is given by name only, as text, while the directory is a reference whose name is
    // looked up.
    p.put("targetAccount", i18nValue(x->getInternalAccountName()));
    p.put("targetDirectory", i18nValue(nameOf(x->getDirectory())));
  }
  return p;
}

}  // namespace orvane::servicecontract::model::notification
