#pragma once
// The version of the server contract: named in the media type of every request and answer.
#include <cstdint>
#include <string_view>

namespace orvane::servicecontract {

struct ServiceContractVersion {
  static constexpr std::int32_t NUMBER = 87;
  static constexpr std::string_view NAME = "v87";
  // The package of this type, and the model package below it that holds the contract's records.
  static constexpr std::string_view PACKAGE = "servicecontract";
  static constexpr std::string_view MODEL_PACKAGE = "servicecontract.model";
  ServiceContractVersion() = delete;
};

}  // namespace orvane::servicecontract
