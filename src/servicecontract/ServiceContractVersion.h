#pragma once
// The version of the server contract: named in the media type of every request and answer.
#include <cstdint>
#include <string_view>

namespace orvane::servicecontract {

struct ServiceContractVersion {
  static constexpr std::int32_t NUMBER = 87;
  static constexpr std::string_view NAME = "v87";
  ServiceContractVersion() = delete;
};

}  // namespace orvane::servicecontract
