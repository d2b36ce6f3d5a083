#include "norix/spi/AbstractContractServiceImpl.h"

namespace orvane::norix::spi {

using marshalling::TypeInfo;
using marshalling::TypeRegistry;

AbstractContractServiceImpl::AbstractContractServiceImpl(std::string simpleName, marshalling::Contract contract,
                                                         std::int32_t version, std::string versionPackage)
    : simpleName_(std::move(simpleName)),
      contract_(contract),
      version_(version),
      versionPackage_(std::move(versionPackage)),
      modelPackage_(versionPackage_ + ".model") {}

// A record type belongs to the contract when the contract's table holds it under its own id: the registry is
// the closed list of the model's types.
bool AbstractContractServiceImpl::containsType(const TypeInfo& type) const {
  return type.contract == contract_ && !type.typeId.empty() && TypeRegistry::find(contract_, type.typeId) == &type;
}

std::optional<std::string> AbstractContractServiceImpl::resolveName(const TypeInfo& type) const {
  if (!containsType(type)) return std::nullopt;
  return std::string(type.typeId);
}

const TypeInfo* AbstractContractServiceImpl::resolveModelClass(std::string_view typeId) const {
  return TypeRegistry::find(contract_, typeId);
}

std::string AbstractContractServiceImpl::toString() const {
  auto mediaType = getMediaType();
  return simpleName_ + "-v" + std::to_string(version_) + "(" + (mediaType ? *mediaType : "null") + ")";
}

}  // namespace orvane::norix::spi
