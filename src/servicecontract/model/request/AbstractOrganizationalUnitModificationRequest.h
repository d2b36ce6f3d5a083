/*
 * Adds an organisational unit reference to ModificationRequest; CreateGroupRequest, for one,
 * inherits it and adds only the name of the new group.
 */
#pragma once
// The base of the requests that concern an organisational unit.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/request/ModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

// Starts absent, and the constructor below leaves it so; the creator of a request has to set the
// unit.
#define ORVANE_FIELDS_AbstractOrganizationalUnitModificationRequest(F) \
  F(get, OrganizationalUnit, organizationalUnit, ORVANE_ABSENT, Ref<organization::OrganizationalUnitPrimer>)

class AbstractOrganizationalUnitModificationRequest : public ModificationRequest {
  ORVANE_ABSTRACT_RECORD(AbstractOrganizationalUnitModificationRequest, ModificationRequest, "",
                         ORVANE_FIELDS_AbstractOrganizationalUnitModificationRequest)

 protected:
  AbstractOrganizationalUnitModificationRequest() = default;
};

}  // namespace orvane::servicecontract::model::request
