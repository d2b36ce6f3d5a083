// The program's registrations with the contract registry: the server contract, then the library's own; no
// filter and no order, so the registry's defaults apply.
#include "norix/spi/NorixContractService.h"
#include "norix/spi/ServiceContractResolver.h"
#include "servicecontract/spi/OrvaneContractService.h"

namespace orvane::norix::spi {

ContractServiceProviders registeredContractServiceProviders() {
  ContractServiceProviders providers;
  providers.contracts.push_back([] { return std::make_shared<const servicecontract::spi::OrvaneContractService>(); });
  providers.contracts.push_back([] { return std::make_shared<const NorixContractService>(); });
  return providers;
}

}  // namespace orvane::norix::spi
