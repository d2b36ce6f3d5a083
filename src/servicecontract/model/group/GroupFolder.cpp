/*
 * Uses the folder's name as its display text, absent when unnamed.
 */
#include "servicecontract/model/group/GroupFolder.h"

namespace orvane::servicecontract::model::group {

std::optional<std::string> GroupFolder::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::group
