#pragma once
// A modification request that waits for a decision. Its message key depends on the request's kind, on details of
// the request and on who reads it; its parameters name the people, groups, systems and other objects concerned.
#include <string>

#include "servicecontract/model/notification/Notification.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::List;

#define ORVANE_FIELDS_ModificationRequestNotification(F)                     \
  F(get, Request, request, ORVANE_ABSENT, Ref<request::ModificationRequest>) \
  F(get, Admins, admins, ORVANE_EMPTY, List<std::string>)                    \
  F(get, Groups, groups, ORVANE_EMPTY, List<std::string>)

class ModificationRequestNotification : public Notification {
  ORVANE_RECORD(ModificationRequestNotification, Notification, "notification.ModificationRequestNotification",
                ORVANE_FIELDS_ModificationRequestNotification)

 public:
  // "modrequest.long.<kind>", a suffix of the request's details, ".me" for the requester, ".n" for the removal of
  // other than one group.
  std::string getDescriptionI18NKey(const NotificationContext& context) const override;
  I18NParameters getI18NNamedParameters() const override;
  Ref<norix::restcontract::Linkable> getSubject() const override { return getRequest(); }
};

}  // namespace orvane::servicecontract::model::notification
