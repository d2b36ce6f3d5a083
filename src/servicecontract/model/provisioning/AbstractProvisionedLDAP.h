/*
 * Adds the LDAP fields to the general provisioned system and makes the result usable both as a
 * certificate holder and as an object with customizable attributes. It is abstract and holds data
 * only; the concrete kinds of LDAP system derive from it.
 */
#pragma once
// The shared record of the provisioned systems that speak LDAP: the connection, the places in the directory
// tree and the TLS settings.
#include <cstdint>

#include "servicecontract/model/CertificateHolder.h"
#include "servicecontract/model/TLSLevel.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"
#include "servicecontract/model/provisioning/LDAPSshPublicKeySupport.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;

// Port is a plain integer, so 0 cannot be told from unset. The failover host has a trusted
// certificate of its own, but the list has one port, one TLS level and one client certificate. The
// attributes row has the name and list type of the accessors that the mail action writes by hand
// to expose its recipients. Opt, Ref and Text have no using line here and must stay visible
// through the included headers.
#define ORVANE_FIELDS_AbstractProvisionedLDAP(F)                                                                     \
  F(get, Host, host, ORVANE_ABSENT, Text)                                                                            \
  F(get, Port, port, 0, std::int32_t)                                                                                \
  F(get, FailoverHost, failoverHost, ORVANE_ABSENT, Text)                                                            \
  F(get, Tls, tls, ORVANE_ABSENT, Opt<TLSLevel>)                                                                     \
  F(get, BaseDN, baseDN, ORVANE_ABSENT, Text)                                                                        \
  F(get, BindDN, bindDN, ORVANE_ABSENT, Text)                                                                        \
  F(get, BindPassword, bindPassword, ORVANE_ABSENT, Text)                                                            \
  F(get, UserDN, userDN, ORVANE_ABSENT, Text)                                                                        \
  F(get, ServiceAccountDN, serviceAccountDN, ORVANE_ABSENT, Text)                                                    \
  F(get, GroupDN, groupDN, ORVANE_ABSENT, Text)                                                                      \
  F(get, SshPublicKeySupport, sshPublicKeySupport, LDAPSshPublicKeySupport::SSH_PUBLIC_KEY,                          \
    Opt<LDAPSshPublicKeySupport>)                                                                                    \
  F(get, ObjectClasses, objectClasses, ORVANE_ABSENT, Text)                                                          \
  F(get, TrustedCertificate, trustedCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                 \
  F(get, FailoverTrustedCertificate, failoverTrustedCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>) \
  F(get, ClientCertificate, clientCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                   \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

// The two interfaces are virtual bases, so a subclass that reaches one of them along a second path
// still has a single copy of it, and the most derived class is the one that constructs it.
class AbstractProvisionedLDAP : public ProvisionedSystem,
                                public virtual CertificateHolder,
                                public virtual misc::AttributesCustomizable {
  ORVANE_ABSTRACT_RECORD(AbstractProvisionedLDAP, ProvisionedSystem, "", ORVANE_FIELDS_AbstractProvisionedLDAP)

 protected:
  // Construction and copying are left to subclasses; a public copy would allow slicing off what
  // they add.
  AbstractProvisionedLDAP() = default;
  AbstractProvisionedLDAP(const AbstractProvisionedLDAP&) = default;
  AbstractProvisionedLDAP& operator=(const AbstractProvisionedLDAP&) = default;
};

}  // namespace orvane::servicecontract::model::provisioning
