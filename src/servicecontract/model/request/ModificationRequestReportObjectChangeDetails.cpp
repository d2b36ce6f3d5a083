/*
 * Searches an entry's details for a change or an error kind, stopping at the first hit; an absent
 * set and null details count as no match.
 */
#include "servicecontract/model/request/ModificationRequestReportObjectChangeDetails.h"

namespace orvane::servicecontract::model::request {

bool ModificationRequestReportObjectChangeDetails::detailsHasChange(ModificationRequestReportChange change) const {
  if (!getChangeDetails()) return false;
  // An absent kind never equals the one asked for, so a detail constructed from an error does not
  // match here.
  for (const auto& detail : *getChangeDetails())
    if (detail && detail->getChange() == change) return true;
  return false;
}

bool ModificationRequestReportObjectChangeDetails::detailsHasError(ModificationRequestReportError error) const {
  if (!getChangeDetails()) return false;
  for (const auto& detail : *getChangeDetails())
    if (detail && detail->getError() == error) return true;
  return false;
}

}  // namespace orvane::servicecontract::model::request
