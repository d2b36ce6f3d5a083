/*
 * Carries a list of group kinds as one record with a single types field. The list starts out empty
 * or is handed over at construction.
 */
#pragma once
// A list of kinds of groups on systems.
#include <utility>
#include <vector>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/GroupOnSystemType.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;

#define ORVANE_FIELDS_GroupOnSystemTypes(F) F(get, Types, types, ORVANE_EMPTY, List<GroupOnSystemType>)

class GroupOnSystemTypes : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupOnSystemTypes, norix::restcontract::NonLinkable, "provisioning.GroupOnSystemTypes",
                ORVANE_FIELDS_GroupOnSystemTypes)

 public:
  // Has to be spelled out, because the constructor below would otherwise suppress the implicit
  // default one.
  GroupOnSystemTypes() = default;
  explicit GroupOnSystemTypes(List<GroupOnSystemType> types) : m_types(std::move(types)) {}
};

}  // namespace orvane::servicecontract::model::provisioning
