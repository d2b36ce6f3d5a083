/*
 * Adds a single text field to the organisational-unit request it derives from; the field list
 * below serves both the class and its entry in Records.cpp.
 */
#pragma once
// A request to remove an organisational unit, named by `organizationalUnitName`.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/AbstractOrganizationalUnitModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Text;

#define ORVANE_FIELDS_RemoveOrganizationalUnitRequest(F) \
  F(get, OrganizationalUnitName, organizationalUnitName, ORVANE_ABSENT, Text)

class RemoveOrganizationalUnitRequest : public AbstractOrganizationalUnitModificationRequest {
  // The id has to match the REMOVE_ORGANIZATIONAL_UNIT row in ModificationRequestType.cpp.
  ORVANE_RECORD(RemoveOrganizationalUnitRequest, AbstractOrganizationalUnitModificationRequest,
                "request.RemoveOrganizationalUnitRequest", ORVANE_FIELDS_RemoveOrganizationalUnitRequest)
};

}  // namespace orvane::servicecontract::model::request
