#pragma once
// Service-provider interfaces of the contract registry: which contracts to keep, and in which order.
#include "norix/spi/ContractService.h"

namespace orvane::norix::spi {

class ContractFilterService {
 public:
  virtual ~ContractFilterService() = default;
  virtual bool test(const ContractService& contract) const = 0;
};

// The default filter: keeps every contract.
class AlwaysTrueContractFilterService : public ContractFilterService {
 public:
  bool test(const ContractService&) const override { return true; }
};

class ContractSortService {
 public:
  virtual ~ContractSortService() = default;
  // Negative, 0 or positive as a comes before, level with or after b.
  virtual int compare(const ContractService& a, const ContractService& b) const = 0;
};

// The default order: ascending by version number.
class VersionContractSortService : public ContractSortService {
 public:
  int compare(const ContractService& a, const ContractService& b) const override {
    return a.getVersion() < b.getVersion() ? -1 : (a.getVersion() == b.getVersion() ? 0 : 1);
  }
};

}  // namespace orvane::norix::spi
