#pragma once
// The entry of a modification request report for one object, by the object's name: its details, in the order in
// which they were added, never two equal ones.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequestReportChangeDetails.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Set;
using norix::marshalling::Text;

#define ORVANE_FIELDS_ModificationRequestReportObjectChangeDetails(F) \
  F(get, Name, name, ORVANE_ABSENT, Text)                             \
  F(get, ChangeDetails, changeDetails, ORVANE_EMPTY, Set<Ref<ModificationRequestReportChangeDetails>>)

class ModificationRequestReportObjectChangeDetails : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ModificationRequestReportObjectChangeDetails, norix::restcontract::NonLinkable,
                "request.ModificationRequestReportObjectChangeDetails",
                ORVANE_FIELDS_ModificationRequestReportObjectChangeDetails)

 public:
  ModificationRequestReportObjectChangeDetails() = default;
  explicit ModificationRequestReportObjectChangeDetails(std::string name) : m_name(std::move(name)) {}

  // Whether some detail is a change of this kind.
  bool detailsHasChange(ModificationRequestReportChange change) const;
  // Whether some detail is an error of this kind.
  bool detailsHasError(ModificationRequestReportError error) const;
  // Whether the entry has no detail at all.
  bool hasNoChanges() const { return !getChangeDetails() || getChangeDetails()->empty(); }
};

}  // namespace orvane::servicecontract::model::request
