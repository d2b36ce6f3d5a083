/*
 * Adds POSIX-style group numbering and a choice of password hashing to the common LDAP settings,
 * and lists the directory attributes that are subject to special rules. The two number sequences
 * are referenced, not embedded.
 */
#pragma once
// A plain LDAP server as a provisioned system.
#include <array>
#include <cstdint>
#include <string_view>

#include "servicecontract/model/provisioning/AbstractProvisionedLDAP.h"
#include "servicecontract/model/provisioning/LDAPPasswordHashingScheme.h"
#include "servicecontract/model/provisioning/ProvisionNumberSequence.h"

namespace orvane::servicecontract::model::provisioning {

// The default gid is 2000 and a new ProvisionNumberSequence starts at 2001, so a fresh sequence
// begins just above it. The hashing scheme starts as ARGON2ID but is optional, so it can still be
// absent.
#define ORVANE_FIELDS_ProvisionedLDAP(F)                                                                    \
  F(get, Gid, gid, 2000, std::int64_t)                                                                      \
  F(get, HashingScheme, hashingScheme, LDAPPasswordHashingScheme::ARGON2ID, Opt<LDAPPasswordHashingScheme>) \
  F(get, Numbering, numbering, ORVANE_ABSENT, Ref<ProvisionNumberSequence>)                                 \
  F(get, GidNumbering, gidNumbering, ORVANE_ABSENT, Ref<ProvisionNumberSequence>)

class ProvisionedLDAP : public AbstractProvisionedLDAP {
  ORVANE_RECORD(ProvisionedLDAP, AbstractProvisionedLDAP, "provisioning.ProvisionedLDAP", ORVANE_FIELDS_ProvisionedLDAP)

 public:
  // Directory attributes that cannot be changed, are restricted, or must be unique.
  static constexpr std::array<std::string_view, 4> UNMODIFIABLE_ATTRIBUTES{"objectClass", "uidNumber", "gidNumber",
                                                                           "userPassword"};
  // The entry sshPublicKey is restricted without being unique; the other three names are in both
  // lists.
  static constexpr std::array<std::string_view, 4> RESTRICTED_ATTRIBUTES{"cn", "uid", "homeDirectory", "sshPublicKey"};
  static constexpr std::array<std::string_view, 3> UNIQUE_ATTRIBUTES{"cn", "uid", "homeDirectory"};
};

}  // namespace orvane::servicecontract::model::provisioning
