#pragma once
// The list envelope of the groups on systems that a group owns, with the number of them not linked to it.
#include <cstdint>
#include <utility>
#include <vector>

#include "norix/restcontract/LinkableWrapper.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"

namespace orvane::servicecontract::model::provisioning {

#define ORVANE_FIELDS_OwnedGroupOnSystemsWrapper(F) F(get, UnlinkedCount, unlinkedCount, 0, std::int64_t)

class OwnedGroupOnSystemsWrapper : public norix::restcontract::LinkableWrapper<GroupOnSystem> {
  ORVANE_RECORD(OwnedGroupOnSystemsWrapper, norix::restcontract::LinkableWrapper<GroupOnSystem>, "",
                ORVANE_FIELDS_OwnedGroupOnSystemsWrapper)

 public:
  OwnedGroupOnSystemsWrapper() = default;
  explicit OwnedGroupOnSystemsWrapper(std::vector<Ref<GroupOnSystem>> items)
      : norix::restcontract::LinkableWrapper<GroupOnSystem>(std::move(items)) {}
};

}  // namespace orvane::servicecontract::model::provisioning
