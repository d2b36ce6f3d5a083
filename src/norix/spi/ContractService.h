#pragma once
// One contract: a versioned set of record types that a server and its clients agree on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"

namespace orvane::norix::spi {

class ContractService {
 public:
  virtual ~ContractService() = default;
  virtual std::int32_t getVersion() const = 0;
  virtual std::optional<std::string> getMediaType() const = 0;
  // True when the record type belongs to the contract's model.
  virtual bool containsType(const marshalling::TypeInfo& type) const = 0;
  // The record type's type id within the contract ("vault.VaultRecord", "Secret"), or absent.
  virtual std::optional<std::string> resolveName(const marshalling::TypeInfo& type) const = 0;
  // The record type that the id names within the contract, or null. A missing type is never an error.
  virtual const marshalling::TypeInfo* resolveModelClass(std::string_view typeId) const = 0;
  // SimpleName-v87(media type or null)
  virtual std::string toString() const = 0;
};

}  // namespace orvane::norix::spi
