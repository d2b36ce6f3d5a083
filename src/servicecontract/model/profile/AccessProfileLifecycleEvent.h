/*
 * Carries the state of one due action as plain data: what is due and when, how many attempts were
 * made, and how they ended. It has no logic of its own, so nothing here keeps status, attempt
 * count and times consistent; code that sets one has to set the others to match.
 */
#pragma once
// One lifecycle action due for one account of an access profile, with the outcome of its attempts.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/profile/AccessProfileLifecycleAnchor.h"
#include "servicecontract/model/profile/AccessProfileLifecycleEventStatus.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// The action appears by name and anchor, not by reference, so a later rename of the action does
// not show here. The flag and the count start as false and 0, which cannot be told from unset.
#define ORVANE_FIELDS_AccessProfileLifecycleEvent(F)                            \
  F(get, Account, account, ORVANE_ABSENT, Ref<auth::AccountPrimer>)             \
  F(get, ActionName, actionName, ORVANE_ABSENT, Text)                           \
  F(get, Anchor, anchor, ORVANE_ABSENT, Opt<AccessProfileLifecycleAnchor>)      \
  F(get, DueDate, dueDate, ORVANE_ABSENT, Opt<LocalDate>)                       \
  F(is, DueImmediately, dueImmediately, false, bool)                            \
  F(get, Status, status, ORVANE_ABSENT, Opt<AccessProfileLifecycleEventStatus>) \
  F(get, Attempts, attempts, 0, std::int32_t)                                   \
  F(get, LastAttemptAt, lastAttemptAt, ORVANE_ABSENT, Opt<Instant>)             \
  F(get, FiredAt, firedAt, ORVANE_ABSENT, Opt<Instant>)                         \
  F(get, LastError, lastError, ORVANE_ABSENT, Text)

class AccessProfileLifecycleEvent : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccessProfileLifecycleEvent, norix::restcontract::Linkable, "profile.AccessProfileLifecycleEvent",
                ORVANE_FIELDS_AccessProfileLifecycleEvent)
};

}  // namespace orvane::servicecontract::model::profile
