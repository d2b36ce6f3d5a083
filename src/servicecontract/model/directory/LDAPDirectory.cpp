/*
 * Builds a new LDAP directory, with the shared settings first and the LDAP ones after.
 */
#include "servicecontract/model/directory/LDAPDirectory.h"

#include <memory>
#include <utility>

namespace orvane::servicecontract::model::directory {

Ref<LDAPDirectory> LDAPDirectory::createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit) {
  auto directory = std::make_shared<LDAPDirectory>();
  directory->applyNewDirectorySettings(std::move(baseOrganizationalUnit), AccountDirectoryType::LDAP);
  // 389 is the standard LDAP port; without this line the port would stay at the field default of
  // 0.
  directory->setPort(389);
  directory->setDialect(LDAPDialect::ACTIVE_DIRECTORY);
  directory->setTls(TLSLevel::SECURE);
  directory->setPasswordRecovery(LDAPDirectoryPasswordRecovery::DISABLED);
  // Host, base DN and search bind data are still absent here, for the caller to fill in.
  return directory;
}

}  // namespace orvane::servicecontract::model::directory
