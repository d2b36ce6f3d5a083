#pragma once
// One delivery to a webhook's endpoint: when it was triggered, the headers sent and received, the answer's status
// and body, and the payload. The answer headers travel as "reponseHeaders", exactly so.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/webhook/WebhookPush.h"

namespace orvane::servicecontract::model::webhook {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_WebhookDelivery(F)                        \
  F(get, TriggerTime, triggerTime, ORVANE_ABSENT, Opt<Instant>) \
  F(get, Time, time, ORVANE_ABSENT, Opt<std::int32_t>)          \
  F(get, RequestHeaders, requestHeaders, ORVANE_ABSENT, Text)   \
  F(get, Status, status, ORVANE_ABSENT, Opt<std::int32_t>)      \
  F(get, ReponseHeaders, reponseHeaders, ORVANE_ABSENT, Text)   \
  F(get, Response, response, ORVANE_ABSENT, Text)               \
  F(get, Payload, payload, ORVANE_ABSENT, Ref<WebhookPush>)

class WebhookDelivery : public norix::restcontract::Linkable {
  ORVANE_RECORD(WebhookDelivery, norix::restcontract::Linkable, "webhook.WebhookDelivery",
                ORVANE_FIELDS_WebhookDelivery)
};

}  // namespace orvane::servicecontract::model::webhook
