/*
 * Extends the general modification request with the groups to remove, their names and a count, all
 * declared through one field list that Records.cpp uses as well.
 */
#pragma once
// A request to remove groups; the server fills `groupCount`.
#include <cstdint>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::List;
using norix::marshalling::Ref;

// The three are separate fields: filling `groups` changes neither `groupNames` nor `groupCount`,
// which stays 0 until it is set itself.
#define ORVANE_FIELDS_RemoveGroupRequest(F)                           \
  F(get, Groups, groups, ORVANE_EMPTY, List<Ref<group::GroupPrimer>>) \
  F(get, GroupNames, groupNames, ORVANE_EMPTY, List<std::string>)     \
  F(get, GroupCount, groupCount, 0, std::int32_t)

class RemoveGroupRequest : public ModificationRequest {
  ORVANE_RECORD(RemoveGroupRequest, ModificationRequest, "request.RemoveGroupRequest", ORVANE_FIELDS_RemoveGroupRequest)
};

}  // namespace orvane::servicecontract::model::request
