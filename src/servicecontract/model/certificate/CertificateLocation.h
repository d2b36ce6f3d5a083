/*
 * Holds the three parts of a location as separate fields, filled together by the constructor or
 * one by one through the setters.
 */
#pragma once
// Where a certificate is served: protocol, host name and port.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::certificate {

using norix::marshalling::Text;

// The port is a plain number without an absent state, so a record built by default has port 0,
// while its protocol and host name are absent.
#define ORVANE_FIELDS_CertificateLocation(F)      \
  F(get, Protocol, protocol, ORVANE_ABSENT, Text) \
  F(get, Hostname, hostname, ORVANE_ABSENT, Text) \
  F(get, Port, port, 0, std::int32_t)

class CertificateLocation : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(CertificateLocation, norix::restcontract::NonLinkable, "certificate.CertificateLocation",
                ORVANE_FIELDS_CertificateLocation)

 public:
  CertificateLocation() = default;
  // The texts are taken by value and moved into the setters, which spares a copy when the caller
  // passes temporaries. Protocol and host name have the same type, so swapping them still
  // compiles. The constructor itself does not check the port's range.
  CertificateLocation(Text protocol, Text hostname, std::int32_t port) {
    setProtocol(std::move(protocol));
    setHostname(std::move(hostname));
    setPort(port);
  }
};

}  // namespace orvane::servicecontract::model::certificate
