/*
 * Declares the audit entry as a flat record whose field list is the one place that names its
 * members. The type and the security level are enumerations and the time is an instant; the
 * remaining members are plain texts, so an entry holds no references to the objects it names.
 */
#pragma once
// One entry of the server's audit trail: the kind of event, when it happened, who did it, the objects it concerned
// (each as the server's text) and up to three free parameters. The server fills every member.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/AuditRecordType.h"
#include "servicecontract/model/auth/SecurityLevel.h"

namespace orvane::servicecontract::model::audit {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// Every member is optional, so an entry with a few of the texts set is normal and a reader has to
// check each before use. The type needs this check too: isDailyUse and the context look-ups in
// AuditRecordType.cpp take a plain AuditRecordType, not an optional one. The security level is
// written auth::SecurityLevel because it lives in a neighbouring namespace.
#define ORVANE_FIELDS_AuditRecord(F)                                            \
  F(get, DateTime, dateTime, ORVANE_ABSENT, Opt<Instant>)                       \
  F(get, Type, type, ORVANE_ABSENT, Opt<AuditRecordType>)                       \
  F(get, PerformedBy, performedBy, ORVANE_ABSENT, Text)                         \
  F(get, OnAccount, onAccount, ORVANE_ABSENT, Text)                             \
  F(get, OnGroup, onGroup, ORVANE_ABSENT, Text)                                 \
  F(get, OnGroup2, onGroup2, ORVANE_ABSENT, Text)                               \
  F(get, OnGroupClassification, onGroupClassification, ORVANE_ABSENT, Text)     \
  F(get, OnDirectory, onDirectory, ORVANE_ABSENT, Text)                         \
  F(get, OnClient, onClient, ORVANE_ABSENT, Text)                               \
  F(get, OnSystem, onSystem, ORVANE_ABSENT, Text)                               \
  F(get, OnGroupOnSystem, onGroupOnSystem, ORVANE_ABSENT, Text)                 \
  F(get, OnServiceAccount, onServiceAccount, ORVANE_ABSENT, Text)               \
  F(get, OnCertificate, onCertificate, ORVANE_ABSENT, Text)                     \
  F(get, OnVaultRecord, onVaultRecord, ORVANE_ABSENT, Text)                     \
  F(get, OnWebhook, onWebhook, ORVANE_ABSENT, Text)                             \
  F(get, OnOrganizationalUnit, onOrganizationalUnit, ORVANE_ABSENT, Text)       \
  F(get, OnAccessProfile, onAccessProfile, ORVANE_ABSENT, Text)                 \
  F(get, OnIdentitySource, onIdentitySource, ORVANE_ABSENT, Text)               \
  F(get, SecurityLevel, securityLevel, ORVANE_ABSENT, Opt<auth::SecurityLevel>) \
  F(get, Parameter1, parameter1, ORVANE_ABSENT, Text)                           \
  F(get, Parameter2, parameter2, ORVANE_ABSENT, Text)                           \
  F(get, Parameter3, parameter3, ORVANE_ABSENT, Text)

// Derives from Linkable, unlike AuditInfo or Secret, which are NonLinkable. The type id carries
// the "audit." prefix of its namespace.
class AuditRecord : public norix::restcontract::Linkable {
  ORVANE_RECORD(AuditRecord, norix::restcontract::Linkable, "audit.AuditRecord", ORVANE_FIELDS_AuditRecord)
};

}  // namespace orvane::servicecontract::model::audit
