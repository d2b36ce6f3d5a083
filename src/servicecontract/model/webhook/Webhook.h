/*
 * Describes a webhook as one flat record whose members and accessors come from the field list,
 * plus a few overrides written by hand. The connection settings, the credentials and the subject
 * references are all separate members, and the choice between ways to authenticate lies in
 * authenticationScheme. Through CertificateHolder the webhook can be handled by code that deals
 * with certificates in general; the failover part of that interface is answered with an empty
 * reference.
 */
#pragma once
// An outside HTTP endpoint that the server calls on audit events: its address, the TLS level and certificates of
// the connection, how a delivery authenticates there, the subject it is bound to and the event kinds it takes.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/CertificateHolder.h"
#include "servicecontract/model/HttpAuthenticationScheme.h"
#include "servicecontract/model/TLSLevel.h"
#include "servicecontract/model/audit/AuditRecordType.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"

namespace orvane::servicecontract::model::webhook {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// A new webhook is active, uses TLSLevel::SECURE, sends no authentication (NONE) and has verbose
// payloads off. It selects no event kinds yet: allTypes is false and types starts as an empty
// list, not an absent one. The same list is handed to ORVANE_DEFINE_RECORD in Records.cpp, so a
// member added here reaches both the class and its codecs. Each line but the last must end in a
// backslash, and a line comment inside would swallow the lines after it.
#define ORVANE_FIELDS_Webhook(F)                                                                                    \
  F(is, Active, active, true, bool)                                                                                 \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                                                                           \
  F(get, Name, name, ORVANE_ABSENT, Text)                                                                           \
  F(get, Url, url, ORVANE_ABSENT, Text)                                                                             \
  F(get, Tls, tls, TLSLevel::SECURE, Opt<TLSLevel>)                                                                 \
  F(get, TrustedCertificate, trustedCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                \
  F(get, ClientCertificate, clientCertificate, ORVANE_ABSENT, Ref<certificate::CertificatePrimer>)                  \
  F(get, AuthenticationScheme, authenticationScheme, HttpAuthenticationScheme::NONE, Opt<HttpAuthenticationScheme>) \
  F(get, BasicAuthUsername, basicAuthUsername, ORVANE_ABSENT, Text)                                                 \
  F(get, BasicAuthPassword, basicAuthPassword, ORVANE_ABSENT, Text)                                                 \
  F(get, BearerToken, bearerToken, ORVANE_ABSENT, Text)                                                             \
  F(get, CustomHeaderName, customHeaderName, ORVANE_ABSENT, Text)                                                   \
  F(get, CustomHeaderValue, customHeaderValue, ORVANE_ABSENT, Text)                                                 \
  F(is, VerbosePayloads, verbosePayloads, false, bool)                                                              \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>)                                                      \
  F(get, Client, client, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>)                                       \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)                               \
  F(get, System, system, ORVANE_ABSENT, Ref<provisioning::ProvisionedSystemPrimer>)                                 \
  F(get, ServiceAccount, serviceAccount, ORVANE_ABSENT, Ref<serviceaccount::ServiceAccountPrimer>)                  \
  F(is, AllTypes, allTypes, false, bool)                                                                            \
  F(get, Types, types, ORVANE_EMPTY, List<audit::AuditRecordType>)

// The virtual base means that a class combining this one with another virtual CertificateHolder
// has a single holder part, not two. Linkable is an ordinary base and gives the record its links.
class Webhook : public norix::restcontract::Linkable, public virtual CertificateHolder {
  ORVANE_RECORD(Webhook, norix::restcontract::Linkable, "webhook.Webhook", ORVANE_FIELDS_Webhook)

 public:
  // The webhook's name.
  std::optional<std::string> toOmschrijving() const override { return getName(); }

  // A webhook has no failover endpoint: no failover certificate is kept, and setting one changes nothing.
  const CertificateRef& getFailoverTrustedCertificate() const override;
  // The argument is dropped without an error, so code that sets certificates through the
  // CertificateHolder interface can call this on a webhook too. The getter returns the empty
  // reference afterwards as before.
  void setFailoverTrustedCertificate(CertificateRef) override {}
};

}  // namespace orvane::servicecontract::model::webhook
