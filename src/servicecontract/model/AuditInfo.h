/*
 * Declares a record from a single field list, which ORVANE_RECORD takes here and
 * ORVANE_DEFINE_RECORD takes again in Records.cpp, so both sides stay in step.
 */
#pragma once
// Who created and who last changed something, and when.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// Both times are optional like the names, so a reader must allow for an absent value.
#define ORVANE_FIELDS_AuditInfo(F)                                    \
  F(get, CreatedAt, createdAt, ORVANE_ABSENT, Opt<Instant>)           \
  F(get, CreatedBy, createdBy, ORVANE_ABSENT, Text)                   \
  F(get, LastModifiedAt, lastModifiedAt, ORVANE_ABSENT, Opt<Instant>) \
  F(get, LastModifiedBy, lastModifiedBy, ORVANE_ABSENT, Text)

class AuditInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AuditInfo, norix::restcontract::NonLinkable, "AuditInfo", ORVANE_FIELDS_AuditInfo)
};

}  // namespace orvane::servicecontract::model
