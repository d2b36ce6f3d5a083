/*
 * Holds what identifies and describes a certificate and gives it a display text. Certificate
 * derives from this class and adds only the key data, so code that needs no key can work with this
 * smaller form. The using declarations below also serve Certificate.h, which writes Opt and Bytes
 * without declaring them itself.
 */
#pragma once
// The reference form of a certificate kept by the server.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/certificate/CertificateType.h"

namespace orvane::servicecontract::model::certificate {

using norix::marshalling::Bytes;
using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

// Certificate inherits all of these fields. Key material belongs in its list and not in this one,
// or every reference to a certificate would have a place for it too.
#define ORVANE_FIELDS_CertificatePrimer(F)                            \
  F(get, Type, type, ORVANE_ABSENT, Opt<CertificateType>)             \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                             \
  F(is, Global, global, false, bool)                                  \
  F(get, Alias, alias, ORVANE_ABSENT, Text)                           \
  F(get, SubjectDN, subjectDN, ORVANE_ABSENT, Text)                   \
  F(get, FingerprintSha1, fingerprintSha1, ORVANE_ABSENT, Text)       \
  F(get, FingerprintSha256, fingerprintSha256, ORVANE_ABSENT, Text)   \
  F(get, CertificateData, certificateData, ORVANE_ABSENT, Opt<Bytes>) \
  F(get, Expiration, expiration, ORVANE_ABSENT, Opt<Instant>)

class CertificatePrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(CertificatePrimer, norix::restcontract::Linkable, "certificate.CertificatePrimer",
                ORVANE_FIELDS_CertificatePrimer)

 public:
  // The field list does not mention this limit, so code that accepts an alias has to refer to it
  // explicitly.
  static constexpr int MAX_ALIAS_LENGTH = 128;

  // The alias when there is one (an empty alias included), else the subject.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::certificate
