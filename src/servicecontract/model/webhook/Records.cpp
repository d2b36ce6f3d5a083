// The descriptors, codecs and registration of the records of the webhook area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/webhook/Webhook.h"
#include "servicecontract/model/webhook/WebhookDelivery.h"
#include "servicecontract/model/webhook/WebhookNameUuid.h"
#include "servicecontract/model/webhook/WebhookPush.h"

namespace orvane::servicecontract::model::webhook {

ORVANE_DEFINE_RECORD(Webhook, ORVANE_FIELDS_Webhook)
ORVANE_DEFINE_RECORD(WebhookDelivery, ORVANE_FIELDS_WebhookDelivery)
ORVANE_DEFINE_RECORD(WebhookNameUuid, ORVANE_FIELDS_WebhookNameUuid)
ORVANE_DEFINE_RECORD(WebhookPush, ORVANE_FIELDS_WebhookPush)

}  // namespace orvane::servicecontract::model::webhook
