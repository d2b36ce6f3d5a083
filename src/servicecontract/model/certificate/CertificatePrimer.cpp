/*
 * Chooses the text by which a certificate is shown, which the full Certificate inherits.
 */
#include "servicecontract/model/certificate/CertificatePrimer.h"

namespace orvane::servicecontract::model::certificate {

// With neither alias nor subject the result is empty, so callers must handle that case.
std::optional<std::string> CertificatePrimer::toOmschrijving() const {
  return getAlias() ? getAlias() : getSubjectDN();
}

}  // namespace orvane::servicecontract::model::certificate
