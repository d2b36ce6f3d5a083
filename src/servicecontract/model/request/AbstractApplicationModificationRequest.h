/*
 * Adds a client application reference to ModificationRequest, giving the requests derived from it
 * the same accessors for their target.
 */
#pragma once
// The base of the requests that concern a client application.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// Starts absent, and no constructor here fills it, so the application has to be set after the
// request is created.
#define ORVANE_FIELDS_AbstractApplicationModificationRequest(F) \
  F(get, Application, application, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>)

class AbstractApplicationModificationRequest : public ModificationRequest {
  ORVANE_ABSTRACT_RECORD(AbstractApplicationModificationRequest, ModificationRequest, "",
                         ORVANE_FIELDS_AbstractApplicationModificationRequest)

 protected:
  AbstractApplicationModificationRequest() = default;
};

}  // namespace orvane::servicecontract::model::request
