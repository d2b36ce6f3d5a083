#pragma once
// A request to reset the password of an account: the new password of the vault alone, or of the vault
// together with the directory.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_PasswordResetRequest(F)                                             \
  F(get, NewVaultPassword, newVaultPassword, ORVANE_ABSENT, Text)                         \
  F(get, NewVaultAndDirectoryPassword, newVaultAndDirectoryPassword, ORVANE_ABSENT, Text) \
  F(is, UnsyncedPassword, unsyncedPassword, false, bool)

class PasswordResetRequest : public ModificationRequest {
  ORVANE_RECORD(PasswordResetRequest, ModificationRequest, "request.PasswordResetRequest",
                ORVANE_FIELDS_PasswordResetRequest)
};

}  // namespace orvane::servicecontract::model::request
