/*
 * Builds the ordered list of contracts and answers look-ups between type ids and record types by
 * asking each contract in turn. The list is made once, from the registered providers, and shared
 * by all look-ups. Permissions reach the same look-ups through a small adapter that implements
 * EntityResolver.
 */
#include "norix/spi/ServiceContractResolver.h"

#include <algorithm>

namespace orvane::norix::spi {

const ContractServiceList& ServiceContractResolver::contractServices() {
  // Built on the first call and kept for the rest of the program, so a provider registered after
  // that has no effect on it.
  static const ContractServiceList list = scanContractServices(registeredContractServiceProviders());
  return list;
}

std::optional<std::string> ServiceContractResolver::resolveName(const marshalling::TypeInfo& type) {
  for (const auto& contract : contractServices())
    if (auto name = contract->resolveName(type)) return name;
  return std::nullopt;
}

const marshalling::TypeInfo* ServiceContractResolver::resolveModelClass(std::string_view typeId) {
  // The first contract that knows the id wins, so the sort order decides between contracts that
  // share an id.
  for (const auto& contract : contractServices())
    if (auto type = contract->resolveModelClass(typeId)) return type;
  return nullptr;
}

ContractServiceList ServiceContractResolver::scanContractServices(const ContractServiceProviders& providers) {
  static const AlwaysTrueContractFilterService defaultFilter;
  static const VersionContractSortService defaultSort;
  // Only the first registered filter and sort are used; the defaults are static so that these
  // references stay valid.
  const ContractFilterService& filter = providers.filters.empty() ? defaultFilter : *providers.filters.front();
  const ContractSortService& sort = providers.sorts.empty() ? defaultSort : *providers.sorts.front();
  ContractServiceList kept;
  for (const auto& create : providers.contracts) {
    auto contract = create();
    // A factory may return null, and such a contract is skipped before the filter sees it.
    if (contract && filter.test(*contract)) kept.push_back(std::move(contract));
  }
  // Stable, so contracts that compare equal keep their registration order, and with it their
  // precedence in look-ups.
  std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) { return sort.compare(*a, *b) < 0; });
  return kept;
}

namespace {
class RegistryEntityResolver : public restcontract::security::EntityResolver {
 public:
  const marshalling::TypeInfo* resolveModelClass(std::string_view entityName) const override {
    return ServiceContractResolver::resolveModelClass(entityName);
  }
  std::optional<std::string> resolveName(const marshalling::TypeInfo& entity) const override {
    return ServiceContractResolver::resolveName(entity);
  }
  std::string toString() const override {
    return ServiceContractResolver::describe(ServiceContractResolver::contractServices());
  }
};
}  // namespace

const restcontract::security::EntityResolver& ServiceContractResolver::entityResolver() {
  // Static, which meets RestPermission's need for a resolver that outlives it.
  static const RegistryEntityResolver resolver;
  return resolver;
}

// An empty list gives "[]".
std::string ServiceContractResolver::describe(const ContractServiceList& contracts) {
  std::string out = "[";
  for (std::size_t i = 0; i < contracts.size(); ++i) {
    if (i > 0) out += ", ";
    out += contracts[i]->toString();
  }
  return out + "]";
}

}  // namespace orvane::norix::spi
