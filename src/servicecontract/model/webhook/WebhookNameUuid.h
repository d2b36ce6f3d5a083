#pragma once
// One reference to a record inside a webhook push: its name and uuid and, when the push carries it, the record.
#include <utility>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::webhook {

using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_WebhookNameUuid(F)  \
  F(get, Name, name, ORVANE_ABSENT, Text) \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text) \
  F(get, Object, object, ORVANE_ABSENT, Ref<norix::restcontract::Linkable>)

class WebhookNameUuid : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(WebhookNameUuid, norix::restcontract::NonLinkable, "webhook.WebhookNameUuid",
                ORVANE_FIELDS_WebhookNameUuid)

 public:
  WebhookNameUuid() = default;
  WebhookNameUuid(Text name, Text uuid) : m_name(std::move(name)), m_uuid(std::move(uuid)) {}
};

}  // namespace orvane::servicecontract::model::webhook
