/*
 * Fills in the settings that new directories share, through the record's own setters; the
 * createDefault functions of the internal, LDAP and OpenID Connect directories call it first.
 */
#include "servicecontract/model/directory/AccountDirectory.h"

#include <utility>

namespace orvane::servicecontract::model::directory {

void AccountDirectory::applyNewDirectorySettings(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit,
                                                 AccountDirectoryType type) {
  setBaseOrganizationalUnit(std::move(baseOrganizationalUnit));
  setRotatingPassword(DirectoryRotatingPassword::DEFAULT_OFF);
  setActive(true);
  setAccountValiditySupported(true);
  setType(type);
}

}  // namespace orvane::servicecontract::model::directory
