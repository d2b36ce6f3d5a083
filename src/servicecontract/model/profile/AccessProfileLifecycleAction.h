/*
 * Base of the concrete lifecycle actions: it holds the name and timing fields they share, and a
 * subclass such as the mail action fills in the type from its constructor. All four fields start
 * absent, and the descriptive text is the name.
 */
#pragma once
// The base of every lifecycle action of an access profile, timed by an anchor and an offset from it.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/profile/AccessProfileLifecycleActionType.h"
#include "servicecontract/model/profile/AccessProfileLifecycleAnchor.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::Opt;
using norix::marshalling::Period;
using norix::marshalling::Text;

// Records.cpp expands this same list to define the record, so a row added here reaches both
// places.
#define ORVANE_FIELDS_AccessProfileLifecycleAction(F)                      \
  F(get, Name, name, ORVANE_ABSENT, Text)                                  \
  F(get, Type, type, ORVANE_ABSENT, Opt<AccessProfileLifecycleActionType>) \
  F(get, Anchor, anchor, ORVANE_ABSENT, Opt<AccessProfileLifecycleAnchor>) \
  F(get, Offset, offset, ORVANE_ABSENT, Opt<Period>)

class AccessProfileLifecycleAction : public norix::restcontract::Linkable {
  ORVANE_ABSTRACT_RECORD(AccessProfileLifecycleAction, norix::restcontract::Linkable, "",
                         ORVANE_FIELDS_AccessProfileLifecycleAction)

 public:
  std::optional<std::string> toOmschrijving() const override { return getName(); }

 protected:
  // Protected, so that outside code cannot copy through this base and lose the fields of the
  // subclass.
  AccessProfileLifecycleAction() = default;
  AccessProfileLifecycleAction(const AccessProfileLifecycleAction&) = default;
  AccessProfileLifecycleAction& operator=(const AccessProfileLifecycleAction&) = default;
};

}  // namespace orvane::servicecontract::model::profile
