#pragma once
// A contract built from its version type: the version number and the model package of the records below it.
#include <string>

#include "norix/spi/ContractService.h"

namespace orvane::norix::spi {

class AbstractContractServiceImpl : public ContractService {
 public:
  std::int32_t getVersion() const override { return version_; }
  bool containsType(const marshalling::TypeInfo& type) const override;
  std::optional<std::string> resolveName(const marshalling::TypeInfo& type) const override;
  const marshalling::TypeInfo* resolveModelClass(std::string_view typeId) const override;
  std::string toString() const override;

  const std::string& getVersionPackage() const { return versionPackage_; }
  const std::string& getModelPackage() const { return modelPackage_; }

 protected:
  // `contract` says which table of the type registry holds the contract's records; `versionPackage` is where
  // its ServiceContractVersion lies ("servicecontract"), the model package being that followed by ".model".
  AbstractContractServiceImpl(std::string simpleName, marshalling::Contract contract, std::int32_t version,
                              std::string versionPackage);

 private:
  std::string simpleName_;
  marshalling::Contract contract_;
  std::int32_t version_;
  std::string versionPackage_;
  std::string modelPackage_;
};

}  // namespace orvane::norix::spi
