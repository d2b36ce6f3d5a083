// The descriptors, codecs and registration of the records of the certificate area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/certificate/Certificate.h"
#include "servicecontract/model/certificate/CertificateLocation.h"
#include "servicecontract/model/certificate/CertificatePrimer.h"

namespace orvane::servicecontract::model::certificate {

ORVANE_DEFINE_RECORD(Certificate, ORVANE_FIELDS_Certificate)
ORVANE_DEFINE_RECORD(CertificateLocation, ORVANE_FIELDS_CertificateLocation)
ORVANE_DEFINE_RECORD(CertificatePrimer, ORVANE_FIELDS_CertificatePrimer)

}  // namespace orvane::servicecontract::model::certificate
