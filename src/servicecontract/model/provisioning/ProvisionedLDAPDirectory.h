/*
 * Combines the settings of a plain LDAP server with those of an Active Directory in one record,
 * next to a reference to the account directory it stands for. It derives from ProvisionedSystem
 * directly and not from AbstractProvisionedLDAP, so the LDAP fields it needs are declared here.
 */
#pragma once
// An LDAP account directory of the server that is provisioned as a system too.
#include <cstdint>

#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"
#include "servicecontract/model/provisioning/ADSamAccountNameScheme.h"
#include "servicecontract/model/provisioning/LDAPPasswordHashingScheme.h"
#include "servicecontract/model/provisioning/LDAPSshPublicKeySupport.h"
#include "servicecontract/model/provisioning/ProvisionNumberSequence.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;

// The hashing scheme and the gid have the same defaults as in ProvisionedLDAP, ARGON2ID and 2000,
// but they are declared separately, so a change there has to be repeated here to keep them equal.
// Unlike ProvisionedAD, this record starts with a sAMAccountName scheme, USERNAME. SSH key support
// starts as DISABLED and accountsWritable as false, so both have to be turned on explicitly.
// DISABLED is a value of its own and differs from an absent setting.
#define ORVANE_FIELDS_ProvisionedLDAPDirectory(F)                                                                      \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)                                  \
  F(get, GroupDN, groupDN, ORVANE_ABSENT, Text)                                                                        \
  F(is, AccountsWritable, accountsWritable, false, bool)                                                               \
  F(get, SamAccountNameScheme, samAccountNameScheme, ADSamAccountNameScheme::USERNAME, Opt<ADSamAccountNameScheme>)    \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)                                \
  F(get, SshPublicKeySupport, sshPublicKeySupport, LDAPSshPublicKeySupport::DISABLED, Opt<LDAPSshPublicKeySupport>)    \
  F(get, ObjectClasses, objectClasses, ORVANE_ABSENT, Text)                                                            \
  F(get, HashingScheme, hashingScheme, LDAPPasswordHashingScheme::ARGON2ID, Opt<LDAPPasswordHashingScheme>)            \
  F(get, Numbering, numbering, ORVANE_ABSENT, Ref<ProvisionNumberSequence>)                                            \
  F(get, GidNumbering, gidNumbering, ORVANE_ABSENT, Ref<ProvisionNumberSequence>)                                      \
  F(get, AccountMatchingAttributeName, accountMatchingAttributeName, ORVANE_ABSENT, Text)                              \
  F(get, AccountMatchingAttribute, accountMatchingAttribute, ORVANE_ABSENT, Ref<identity::AccountAttributeDefinition>) \
  F(get, Gid, gid, 2000, std::int64_t)

// Has no attribute name arrays of its own, unlike the other customizable systems
// ProvisionedAzureTenant and ProvisionedSCIM.
class ProvisionedLDAPDirectory : public ProvisionedSystem, public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(ProvisionedLDAPDirectory, ProvisionedSystem, "provisioning.ProvisionedLDAPDirectory",
                ORVANE_FIELDS_ProvisionedLDAPDirectory)
};

}  // namespace orvane::servicecontract::model::provisioning
