/*
 * Pairs an optional flag with a reference to a GroupFolder, both absent until set, so a reader has
 * to test each before using it.
 */
#pragma once
// The provisioning visibility and folder of a membership.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupFolder.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

// Opt<bool> keeps absent apart from false, where a plain bool would turn a value not given into
// false.
#define ORVANE_FIELDS_GroupAccountStatus(F)                                        \
  F(get, VisibleForProvisioning, visibleForProvisioning, ORVANE_ABSENT, Opt<bool>) \
  F(get, Folder, folder, ORVANE_ABSENT, Ref<GroupFolder>)

class GroupAccountStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupAccountStatus, norix::restcontract::NonLinkable, "group.GroupAccountStatus",
                ORVANE_FIELDS_GroupAccountStatus)
};

}  // namespace orvane::servicecontract::model::group
