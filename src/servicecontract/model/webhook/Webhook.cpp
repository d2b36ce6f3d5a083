/*
 * Answers the failover getter with one static empty reference, because the returned reference must
 * outlive the call.
 */
#include "servicecontract/model/webhook/Webhook.h"

namespace orvane::servicecontract::model::webhook {

const CertificateHolder::CertificateRef& Webhook::getFailoverTrustedCertificate() const {
  static const CertificateRef none;
  return none;
}

}  // namespace orvane::servicecontract::model::webhook
