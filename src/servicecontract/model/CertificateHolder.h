#pragma once
// What a record that connects to an outside endpoint over TLS answers: its certificates and its TLS level. The
// records supply all eight operations through their generated accessors.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"
#include "servicecontract/model/TLSLevel.h"

namespace orvane::servicecontract::model {
namespace certificate {
class CertificatePrimer;
}

class CertificateHolder : public virtual norix::restcontract::ILinkable {
 public:
  using CertificateRef = norix::marshalling::Ref<certificate::CertificatePrimer>;

  virtual const CertificateRef& getClientCertificate() const = 0;
  virtual const CertificateRef& getFailoverTrustedCertificate() const = 0;
  virtual const norix::marshalling::Opt<TLSLevel>& getTls() const = 0;
  virtual const CertificateRef& getTrustedCertificate() const = 0;
  virtual void setClientCertificate(CertificateRef value) = 0;
  virtual void setFailoverTrustedCertificate(CertificateRef value) = 0;
  virtual void setTls(norix::marshalling::Opt<TLSLevel> value) = 0;
  virtual void setTrustedCertificate(CertificateRef value) = 0;
};

}  // namespace orvane::servicecontract::model
