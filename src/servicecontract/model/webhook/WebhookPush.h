/*
 * Describes an audit event to an outside receiver in one flat record. The records concerned are
 * held as WebhookNameUuid, each with a name, a uuid and possibly the full record, so this header
 * needs the headers of none of those types. The event kind and the security level are optional
 * enum values, and three free text parameters close the list. A WebhookDelivery refers to this
 * record as its payload.
 */
#pragma once
// The payload of one webhook delivery: one audit event with a reference to every record that it concerns. From
// `timestamp` on the members follow those of an audit record, with a modification request added.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/AuditRecordType.h"
#include "servicecontract/model/auth/SecurityLevel.h"
#include "servicecontract/model/webhook/WebhookNameUuid.h"

namespace orvane::servicecontract::model::webhook {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// Each kind of record has its own member, and those the event does not concern stay absent: one
// about an account and a group fills `account` and `group` and leaves `client` unset. `group2`
// leaves room for a second group beside the first. `seq` is a plain number starting at 0, so
// unlike the optional members it cannot show whether it was ever set.
#define ORVANE_FIELDS_WebhookPush(F)                                                    \
  F(get, Product, product, ORVANE_ABSENT, Text)                                         \
  F(get, Origin, origin, ORVANE_ABSENT, Text)                                           \
  F(get, MachineHostname, machineHostname, ORVANE_ABSENT, Text)                         \
  F(get, Seq, seq, 0, std::int64_t)                                                     \
  F(get, Timestamp, timestamp, ORVANE_ABSENT, Opt<Instant>)                             \
  F(get, Type, type, ORVANE_ABSENT, Opt<audit::AuditRecordType>)                        \
  F(get, ByParty, byParty, ORVANE_ABSENT, Ref<WebhookNameUuid>)                         \
  F(get, Account, account, ORVANE_ABSENT, Ref<WebhookNameUuid>)                         \
  F(get, Group, group, ORVANE_ABSENT, Ref<WebhookNameUuid>)                             \
  F(get, Group2, group2, ORVANE_ABSENT, Ref<WebhookNameUuid>)                           \
  F(get, GroupClassification, groupClassification, ORVANE_ABSENT, Ref<WebhookNameUuid>) \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<WebhookNameUuid>)                     \
  F(get, Client, client, ORVANE_ABSENT, Ref<WebhookNameUuid>)                           \
  F(get, System, system, ORVANE_ABSENT, Ref<WebhookNameUuid>)                           \
  F(get, GroupOnSystem, groupOnSystem, ORVANE_ABSENT, Ref<WebhookNameUuid>)             \
  F(get, ServiceAccount, serviceAccount, ORVANE_ABSENT, Ref<WebhookNameUuid>)           \
  F(get, Certificate, certificate, ORVANE_ABSENT, Ref<WebhookNameUuid>)                 \
  F(get, VaultRecord, vaultRecord, ORVANE_ABSENT, Ref<WebhookNameUuid>)                 \
  F(get, Webhook, webhook, ORVANE_ABSENT, Ref<WebhookNameUuid>)                         \
  F(get, ModificationRequest, modificationRequest, ORVANE_ABSENT, Ref<WebhookNameUuid>) \
  F(get, OrganizationalUnit, organizationalUnit, ORVANE_ABSENT, Ref<WebhookNameUuid>)   \
  F(get, AccessProfile, accessProfile, ORVANE_ABSENT, Ref<WebhookNameUuid>)             \
  F(get, IdentitySource, identitySource, ORVANE_ABSENT, Ref<WebhookNameUuid>)           \
  F(get, SecurityLevel, securityLevel, ORVANE_ABSENT, Opt<auth::SecurityLevel>)         \
  F(get, Parameter1, parameter1, ORVANE_ABSENT, Text)                                   \
  F(get, Parameter2, parameter2, ORVANE_ABSENT, Text)                                   \
  F(get, Parameter3, parameter3, ORVANE_ABSENT, Text)

// As a NonLinkable record the push has no links of its own, whereas the WebhookDelivery around it
// is Linkable. A record embedded through the `object` of a WebhookNameUuid is a Linkable.
class WebhookPush : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(WebhookPush, norix::restcontract::NonLinkable, "webhook.WebhookPush", ORVANE_FIELDS_WebhookPush)
};

}  // namespace orvane::servicecontract::model::webhook
