/*
 * Builds a new internal directory from the shared settings with type INTERNAL.
 */
#include "servicecontract/model/directory/InternalDirectory.h"

#include <memory>
#include <utility>

namespace orvane::servicecontract::model::directory {

Ref<InternalDirectory> InternalDirectory::createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit) {
  auto directory = std::make_shared<InternalDirectory>();
  directory->applyNewDirectorySettings(std::move(baseOrganizationalUnit), AccountDirectoryType::INTERNAL);
  // The owner has not been set, so it is absent until the caller supplies one.
  return directory;
}

}  // namespace orvane::servicecontract::model::directory
