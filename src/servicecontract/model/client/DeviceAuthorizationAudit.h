#pragma once
// The audit entry of one event of a device authorization: its audit kind, the client application, the account's
// subject and the addresses of the device and of the browser.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/AuditRecordType.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_DeviceAuthorizationAudit(F)                \
  F(get, Type, type, ORVANE_ABSENT, Opt<audit::AuditRecordType>) \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)                \
  F(get, AccountSubject, accountSubject, ORVANE_ABSENT, Text)    \
  F(get, DeviceIp, deviceIp, ORVANE_ABSENT, Text)                \
  F(get, BrowserIp, browserIp, ORVANE_ABSENT, Text)

class DeviceAuthorizationAudit : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(DeviceAuthorizationAudit, norix::restcontract::NonLinkable, "client.DeviceAuthorizationAudit",
                ORVANE_FIELDS_DeviceAuthorizationAudit)
};

}  // namespace orvane::servicecontract::model::client
