#pragma once
// The base of every modification request: who asked, the group it concerns, comment and feedback, the request's
// kind and status and its mail key. Every request on the wire is one of the kind records derived from it, and
// the server fills `type` with the kind that belongs to that record.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/request/ModificationRequestStatus.h"
#include "servicecontract/model/request/ModificationRequestType.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_ModificationRequest(F)                            \
  F(get, Account, account, ORVANE_ABSENT, Ref<auth::AccountPrimer>)     \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>)          \
  F(get, Comment, comment, ORVANE_ABSENT, Text)                         \
  F(get, Feedback, feedback, ORVANE_ABSENT, Text)                       \
  F(get, Type, type, ORVANE_ABSENT, Opt<ModificationRequestType>)       \
  F(get, Status, status, ORVANE_ABSENT, Opt<ModificationRequestStatus>) \
  F(get, MailKey, mailKey, ORVANE_ABSENT, Text)

class ModificationRequest : public norix::restcontract::Linkable {
  ORVANE_ABSTRACT_RECORD(ModificationRequest, norix::restcontract::Linkable, "", ORVANE_FIELDS_ModificationRequest)

 public:
  // Whether the request's kind is one that is reviewed; false while the kind is not set.
  virtual bool isReviewed() const { return getType() && request::isReviewed(*getType()); }

 protected:
  ModificationRequest() = default;
  // A request about the given group (absent leaves the group absent).
  explicit ModificationRequest(Ref<group::GroupPrimer> group) : m_group(std::move(group)) {}
};

}  // namespace orvane::servicecontract::model::request
