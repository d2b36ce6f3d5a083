#pragma once
// The registry of all contracts present: the registered contract providers, filtered and ordered once at first
// use and kept for the run. It answers for a type-id resolver that is bound to no contract, and the permission
// texts are given it (entityResolver) to look entity names up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "norix/restcontract/security/EntityResolver.h"
#include "norix/spi/ContractFilterService.h"
#include "norix/spi/ContractService.h"

namespace orvane::norix::spi {

using ContractServiceList = std::vector<std::shared_ptr<const ContractService>>;

// What the program registers with the registry, each list in registration order.
struct ContractServiceProviders {
  std::vector<std::function<std::shared_ptr<const ContractService>()>> contracts;
  std::vector<std::shared_ptr<const ContractFilterService>> filters;
  std::vector<std::shared_ptr<const ContractSortService>> sorts;
};

// The program's registrations; defined beside the server contract's registry entry.
ContractServiceProviders registeredContractServiceProviders();

class ServiceContractResolver {
 public:
  // The registry list, built from the program's registrations on first use.
  static const ContractServiceList& contractServices();
  // The first answer of the contracts in list order; absent when none answers.
  static std::optional<std::string> resolveName(const marshalling::TypeInfo& type);
  static const marshalling::TypeInfo* resolveModelClass(std::string_view typeId);
  // Builds a list from registrations: the first filter (default: keep all) and the first order (default: by
  // version), applied stably to the contracts created in registration order.
  static ContractServiceList scanContractServices(const ContractServiceProviders& providers);
  // "[" + the contracts' text forms separated by ", " + "]".
  static std::string describe(const ContractServiceList& contracts);
  // The registry list as the look-up that permission texts are given.
  static const restcontract::security::EntityResolver& entityResolver();
};

}  // namespace orvane::norix::spi
