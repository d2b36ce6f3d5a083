#pragma once
// The version of the contract library's own contract (its base, authentication and OAuth records). The number
// only orders the registry list and shows in the contract's text form.
#include <cstdint>
#include <string_view>

namespace orvane::norix::restcontract {

struct ServiceContractVersion {
  static constexpr std::int32_t NUMBER = 1;
  static constexpr std::string_view NAME = "v1";
  // The package of this type; the contract's model package is this followed by ".model".
  static constexpr std::string_view PACKAGE = "norix.restcontract";
  ServiceContractVersion() = delete;
};

}  // namespace orvane::norix::restcontract
