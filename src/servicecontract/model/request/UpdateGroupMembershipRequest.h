#pragma once
// A request to add, change or remove an account's membership of a group; the server fills the
// current rights and end date.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupRights.h"
#include "servicecontract/model/request/ModificationRequest.h"
#include "servicecontract/model/request/UpdateGroupMembershipType.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_UpdateGroupMembershipRequest(F)                                                         \
  F(get, AccountToUpdate, accountToUpdate, ORVANE_ABSENT, Ref<auth::AccountPrimer>)                           \
  F(get, Rights, rights, ORVANE_ABSENT, Opt<group::GroupRights>)                                              \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)                                                     \
  F(get, UpdateGroupMembershipType, updateGroupMembershipType, ORVANE_ABSENT, Opt<UpdateGroupMembershipType>) \
  F(get, CurrentRights, currentRights, ORVANE_ABSENT, Opt<group::GroupRights>)                                \
  F(get, CurrentEndDate, currentEndDate, ORVANE_ABSENT, Opt<LocalDate>)

class UpdateGroupMembershipRequest : public ModificationRequest {
  ORVANE_RECORD(UpdateGroupMembershipRequest, ModificationRequest, "request.UpdateGroupMembershipRequest",
                ORVANE_FIELDS_UpdateGroupMembershipRequest)

 public:
  // Whether the update adds the account as a member.
  bool isAddMember() const { return getUpdateGroupMembershipType() == UpdateGroupMembershipType::ADD; }
};

}  // namespace orvane::servicecontract::model::request
