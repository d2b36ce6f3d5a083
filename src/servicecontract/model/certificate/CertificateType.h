#pragma once
// Whether a certificate record holds a public certificate only or a key pair.
#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::certificate {

#define ORVANE_CONSTANTS_CertificateType(E) E(PUBLIC_CERTIFICATE) E(PRIVATE_KEY_PAIR)
ORVANE_ENUM(CertificateType, ORVANE_CONSTANTS_CertificateType)

}  // namespace orvane::servicecontract::model::certificate
