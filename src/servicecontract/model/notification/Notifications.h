#pragma once
// The list envelope of notifications; each element carries its own "$type".
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/notification/Notification.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_Notifications(F) F(get, Items, items, ORVANE_EMPTY, List<Ref<Notification>>)

class Notifications : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Notifications, norix::restcontract::NonLinkable, "notification.Notifications",
                ORVANE_FIELDS_Notifications)

 public:
  Notifications() = default;
  // Keeps exactly the list given, an absent one included.
  explicit Notifications(List<Ref<Notification>> items) : m_items(std::move(items)) {}
};

}  // namespace orvane::servicecontract::model::notification
