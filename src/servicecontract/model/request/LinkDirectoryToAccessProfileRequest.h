#pragma once
// A request to link an account directory to an access profile.
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/request/AbstractAccessProfileModificationRequest.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_LinkDirectoryToAccessProfileRequest(F) \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)

class LinkDirectoryToAccessProfileRequest : public AbstractAccessProfileModificationRequest {
  ORVANE_RECORD(LinkDirectoryToAccessProfileRequest, AbstractAccessProfileModificationRequest,
                "request.LinkDirectoryToAccessProfileRequest", ORVANE_FIELDS_LinkDirectoryToAccessProfileRequest)

 public:
  LinkDirectoryToAccessProfileRequest() = default;
  // A request about the given access profile (absent leaves it absent).
  explicit LinkDirectoryToAccessProfileRequest(Ref<profile::AccessProfilePrimer> accessProfile) {
    setAccessProfile(std::move(accessProfile));
  }
};

}  // namespace orvane::servicecontract::model::request
