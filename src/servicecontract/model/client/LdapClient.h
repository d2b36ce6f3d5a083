#pragma once
// The LDAP kind of client application: an application that binds to the server's LDAP interface.
#include <array>
#include <string_view>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"
#include "servicecontract/model/client/ClientApplication.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_LdapClient(F)                                                                \
  F(get, BindDn, bindDn, ORVANE_ABSENT, Text)                                                      \
  F(get, ClientCertificate, clientCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>) \
  F(is, ShareSecretInVault, shareSecretInVault, true, bool)                                        \
  F(get, SharedSecret, sharedSecret, ORVANE_ABSENT, Ref<vault::VaultRecordPrimer>)                 \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

class LdapClient : public ClientApplication {
  ORVANE_RECORD(LdapClient, ClientApplication, "client.LdapClient", ORVANE_FIELDS_LdapClient)

 public:
  // The LDAP attributes whose customization the server refuses.
  static constexpr std::array<std::string_view, 9> UNMODIFIABLE_ATTRIBUTES = {
      "objectClass",        "uidNumber", "gidNumber", "userPassword", "unicodePwd",
      "userAccountControl", "memberOf",  "entryUUID", "mail"};

  // An LDAP client never takes part in single sign-on, whatever its `ssoApplication` member holds.
  bool isSsoApplication() const override { return false; }
};

}  // namespace orvane::servicecontract::model::client
