/*
 * A modification request that adds two fields to ModificationRequest: the internal account's name
 * as text and a reference to the directory.
 */
#pragma once
// A request to verify an internal account of a directory.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// Both fields start absent. An unset name differs from an empty one, and the directory must be
// tested before it is followed.
#define ORVANE_FIELDS_VerifyInternalAccountRequest(F)                   \
  F(get, InternalAccountName, internalAccountName, ORVANE_ABSENT, Text) \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)

class VerifyInternalAccountRequest : public ModificationRequest {
  ORVANE_RECORD(VerifyInternalAccountRequest, ModificationRequest, "request.VerifyInternalAccountRequest",
                ORVANE_FIELDS_VerifyInternalAccountRequest)
};

}  // namespace orvane::servicecontract::model::request
