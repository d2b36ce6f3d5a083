/*
 * Carries the subject and body of a mail with a choice of recipients, which is a constant and not
 * a list of addresses.
 */
#pragma once
// A mail to a group's managers or to all its members.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupMailRecipient.h"

namespace orvane::servicecontract::model::group {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// Opt keeps a choice that was not made apart from MANAGERS, the first constant of
// GroupMailRecipient.
#define ORVANE_FIELDS_GroupMail(F)                                       \
  F(get, Recipients, recipients, ORVANE_ABSENT, Opt<GroupMailRecipient>) \
  F(get, Subject, subject, ORVANE_ABSENT, Text)                          \
  F(get, Body, body, ORVANE_ABSENT, Text)

class GroupMail : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(GroupMail, norix::restcontract::NonLinkable, "group.GroupMail", ORVANE_FIELDS_GroupMail)
};

}  // namespace orvane::servicecontract::model::group
