#pragma once
// The server contract's registry entry: version 87, the records under servicecontract/model, and the versioned
// XML media type as the contract's media type.
#include "norix/spi/AbstractContractServiceImpl.h"
#include "servicecontract/ServiceContractVersion.h"
#include "servicecontract/http/Constants.h"

namespace orvane::servicecontract::spi {

class OrvaneContractService : public norix::spi::AbstractContractServiceImpl {
 public:
  OrvaneContractService()
      : AbstractContractServiceImpl("OrvaneContractService", norix::marshalling::Contract::Orvane,
                                    ServiceContractVersion::NUMBER, std::string(ServiceContractVersion::PACKAGE)) {}
  std::optional<std::string> getMediaType() const override {
    return std::string(http::Constants::MEDIA_TYPE_XML_VERSIONED);
  }
};

}  // namespace orvane::servicecontract::spi
