#pragma once
// The full record of a certificate kept by the server, with the key material that belongs to it.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"

namespace orvane::servicecontract::model::certificate {

#define ORVANE_FIELDS_Certificate(F) F(get, KeyData, keyData, ORVANE_ABSENT, Opt<Bytes>)

class Certificate : public CertificatePrimer {
  ORVANE_RECORD(Certificate, CertificatePrimer, "certificate.Certificate", ORVANE_FIELDS_Certificate)

 public:
  static constexpr int MAX_FILE_SIZE_IN_KB = 100;
};

}  // namespace orvane::servicecontract::model::certificate
