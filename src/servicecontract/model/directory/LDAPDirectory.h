/*
 * Describes how to reach an LDAP server, with an optional failover host, and how to find accounts
 * in it. The class only holds these values; it opens no connection itself. A new directory
 * normally starts in createDefault, which applies the shared settings and the LDAP defaults, after
 * which the caller supplies host, base DN and search bind through the setters.
 */
#pragma once
// An account directory that reads its accounts from an LDAP server through a search bind.
#include <cstdint>

#include "servicecontract/model/CertificateHolder.h"
#include "servicecontract/model/TLSLevel.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"
#include "servicecontract/model/directory/AccountDirectory.h"
#include "servicecontract/model/directory/LDAPDialect.h"
#include "servicecontract/model/directory/LDAPDirectoryPasswordRecovery.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"

namespace orvane::servicecontract::model::directory {

using norix::marshalling::List;
using norix::marshalling::Text;

// The failover host has its own trusted certificate but no port of its own: port is the only one
// in the record. Dialect is optional yet starts as ACTIVE_DIRECTORY, whereas tls and
// passwordRecovery start absent and must be set to hold a value. Attributes starts as an empty
// list.
#define ORVANE_FIELDS_LDAPDirectory(F)                                                                               \
  F(get, Dialect, dialect, LDAPDialect::ACTIVE_DIRECTORY, Opt<LDAPDialect>)                                          \
  F(get, Host, host, ORVANE_ABSENT, Text)                                                                            \
  F(get, Port, port, 0, std::int32_t)                                                                                \
  F(get, FailoverHost, failoverHost, ORVANE_ABSENT, Text)                                                            \
  F(get, Tls, tls, ORVANE_ABSENT, Opt<TLSLevel>)                                                                     \
  F(get, BaseDN, baseDN, ORVANE_ABSENT, Text)                                                                        \
  F(get, SearchBindDN, searchBindDN, ORVANE_ABSENT, Text)                                                            \
  F(get, SearchBindPassword, searchBindPassword, ORVANE_ABSENT, Text)                                                \
  F(get, SearchFilter, searchFilter, ORVANE_ABSENT, Text)                                                            \
  F(get, PasswordRecovery, passwordRecovery, ORVANE_ABSENT, Opt<LDAPDirectoryPasswordRecovery>)                      \
  F(get, TrustedCertificate, trustedCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                 \
  F(get, FailoverTrustedCertificate, failoverTrustedCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>) \
  F(get, ClientCertificate, clientCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                   \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

// Both extra bases are virtual, so a class that reached one of them by several paths would still
// hold it once. OIDCDirectory has AttributesCustomizable as a base too, which lets code handle
// either kind of directory through that type.
class LDAPDirectory : public AccountDirectory,
                      public virtual CertificateHolder,
                      public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(LDAPDirectory, AccountDirectory, "directory.LDAPDirectory", ORVANE_FIELDS_LDAPDirectory)

 public:
  // A bare record has port 0 and no type, TLS level or password recovery; use createDefault for a
  // new directory.
  LDAPDirectory() = default;
  // A new LDAP directory under the given unit: the settings of a new directory, port 389, the Active Directory
  // dialect, TLS level SECURE and no password recovery.
  static Ref<LDAPDirectory> createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit);
};

}  // namespace orvane::servicecontract::model::directory
