#pragma once
// The lifecycle action that sends a mail; its recipients are attribute customizations.
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"
#include "servicecontract/model/profile/AccessProfileLifecycleAction.h"

namespace orvane::servicecontract::model::profile {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_AccessProfileMailLifecycleAction(F)               \
  F(get, MailSubjectTemplate, mailSubjectTemplate, ORVANE_ABSENT, Text) \
  F(get, MailBodyTemplate, mailBodyTemplate, ORVANE_ABSENT, Text)       \
  F(get, Recipients, recipients, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

class AccessProfileMailLifecycleAction : public AccessProfileLifecycleAction,
                                         public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(AccessProfileMailLifecycleAction, AccessProfileLifecycleAction,
                "profile.AccessProfileMailLifecycleAction", ORVANE_FIELDS_AccessProfileMailLifecycleAction)

 public:
  AccessProfileMailLifecycleAction() { setType(AccessProfileLifecycleActionType::MAIL); }

  // The customizable attributes of a mail action are its recipients: the very list, not a copy.
  const Attributes& getAttributes() const override { return getRecipients(); }
  Attributes& getAttributes() override { return getRecipients(); }
  void setAttributes(Attributes attributes) override { setRecipients(std::move(attributes)); }
};

}  // namespace orvane::servicecontract::model::profile
