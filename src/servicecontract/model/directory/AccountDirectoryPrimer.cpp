/*
 * Returns the directory's name from toOmschrijving, which is absent while no name is set.
 */
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"

namespace orvane::servicecontract::model::directory {

std::optional<std::string> AccountDirectoryPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::directory
