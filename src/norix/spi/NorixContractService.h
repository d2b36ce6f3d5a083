#pragma once
// The contract library's own contract: its base records ("Link"), and the records of its auth, oauth and oauth2
// areas ("auth.UserSession", "oauth2.OAuth2Client"). It has no media type.
#include "norix/restcontract/ServiceContractVersion.h"
#include "norix/spi/AbstractContractServiceImpl.h"

namespace orvane::norix::spi {

class NorixContractService : public AbstractContractServiceImpl {
 public:
  NorixContractService()
      : AbstractContractServiceImpl("NorixContractService", marshalling::Contract::Norix,
                                    restcontract::ServiceContractVersion::NUMBER,
                                    std::string(restcontract::ServiceContractVersion::PACKAGE)) {}
  std::optional<std::string> getMediaType() const override { return std::nullopt; }
};

}  // namespace orvane::norix::spi
