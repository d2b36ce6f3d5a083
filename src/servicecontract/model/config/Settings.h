/*
 * Gathers the server-wide settings in one flat record, declared from a single field list that
 * gives each member its names, start value and type. Limits, switches and texts are held as
 * values, while certificates and groups are held through Ref. The class adds no checks of its own,
 * so code that reads it has to allow for absent members.
 */
#pragma once
// The server's general settings: time-outs, password rules, certificates, branding, tracing switches, the groups
// that approve or audit, and the retention of audit records. A copy shares the records it refers to.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/certificate/Certificate.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::config {

using norix::marshalling::Duration;
using norix::marshalling::Opt;
using norix::marshalling::Period;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// passwordMinLength starts at 0 and the two logging switches at false, so a reader can't tell
// these three, when never set, from ones set to that value. The other members start absent, which
// differs from a value that was set, such as a time-out of zero length. Both certificates use the
// full Certificate record, whereas the five groups use the reference form only.
#define ORVANE_FIELDS_Settings(F)                                                                    \
  F(get, PasswordMinLength, passwordMinLength, 0, std::int32_t)                                      \
  F(get, WebSessionTimeout, webSessionTimeout, ORVANE_ABSENT, Opt<Duration>)                         \
  F(get, PasswordAuthTimeout, passwordAuthTimeout, ORVANE_ABSENT, Opt<Duration>)                     \
  F(get, TwoFactorAuthTimeout, twoFactorAuthTimeout, ORVANE_ABSENT, Opt<Duration>)                   \
  F(get, Domain, domain, ORVANE_ABSENT, Text)                                                        \
  F(get, LdapServerCertificate, ldapServerCertificate, ORVANE_ABSENT, Ref<certificate::Certificate>) \
  F(get, ResponsibleDisclosure, responsibleDisclosure, ORVANE_ABSENT, Text)                          \
  F(is, ProvisioningTracing, provisioningTracing, false, bool)                                       \
  F(is, PerformanceLogging, performanceLogging, false, bool)                                         \
  F(get, BrandingLogo, brandingLogo, ORVANE_ABSENT, Text)                                            \
  F(get, MaintenanceMessage, maintenanceMessage, ORVANE_ABSENT, Text)                                \
  F(get, PasswordGenerator, passwordGenerator, ORVANE_ABSENT, Text)                                  \
  F(get, IdpCertificate, idpCertificate, ORVANE_ABSENT, Ref<certificate::Certificate>)               \
  F(get, CreateGroupPlaceholder, createGroupPlaceholder, ORVANE_ABSENT, Text)                        \
  F(get, CreateGroupApproval, createGroupApproval, ORVANE_ABSENT, Ref<group::GroupPrimer>)           \
  F(get, RemoveGroupApproval, removeGroupApproval, ORVANE_ABSENT, Ref<group::GroupPrimer>)           \
  F(get, EnableTechAdminApproval, enableTechAdminApproval, ORVANE_ABSENT, Ref<group::GroupPrimer>)   \
  F(get, RecoveryFallback, recoveryFallback, ORVANE_ABSENT, Ref<group::GroupPrimer>)                 \
  F(get, AuditorGroup, auditorGroup, ORVANE_ABSENT, Ref<group::GroupPrimer>)                         \
  F(get, AuditRecordRetention, auditRecordRetention, ORVANE_ABSENT, Opt<Period>)                     \
  F(get, AuditRecordPseudonymization, auditRecordPseudonymization, ORVANE_ABSENT, Opt<Period>)

// Changing the record behind idpCertificate through a copy therefore shows in the source as well,
// while giving the copy another certificate leaves the source with its old one.
class Settings : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Settings, norix::restcontract::NonLinkable, "config.Settings", ORVANE_FIELDS_Settings)

 public:
  // The implicit copy constructor copies every member: the certificates and groups are the very records of the
  // source, shared, not duplicated.
};

}  // namespace orvane::servicecontract::model::config
