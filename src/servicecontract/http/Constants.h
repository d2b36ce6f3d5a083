#pragma once
// The values that name the server contract: its media types (as text and parsed) and the locales it supports.
#include <string>
#include <string_view>
#include <vector>

#include "servicecontract/http/MediaType.h"

namespace orvane::servicecontract::http {

// A locale, identified by its language tag ("en-GB").
struct Locale {
  std::string language;
  std::string country;
  std::string toLanguageTag() const { return country.empty() ? language : language + "-" + country; }
  friend bool operator==(const Locale&, const Locale&) = default;
};

struct Constants {
  Constants() = delete;

  // Every request and answer of the contract: the Accept header and the content type of JSON bodies.
  static constexpr std::string_view MEDIA_TYPE_JSON_VERSIONED = "application/vnd.calvost.orvane+json;version=v87";
  // The server-version request "info", which names no contract version.
  static constexpr std::string_view MEDIA_TYPE_JSON = "application/vnd.calvost.orvane+json";
  // Reported by the contract's registry entry; the client neither sends nor accepts XML.
  static constexpr std::string_view MEDIA_TYPE_XML_VERSIONED = "application/vnd.calvost.orvane+xml;version=v87";
  static constexpr std::string_view MEDIA_TYPE_XML = "application/vnd.calvost.orvane+xml";

  // The same media types parsed, made once on first use.
  static const MediaType& mediaTypeJsonVersioned();
  static const MediaType& mediaTypeJson();
  static const MediaType& mediaTypeXmlVersioned();
  static const MediaType& mediaTypeXml();

  // en-GB, nl-NL, de-DE; the list cannot be changed.
  static const std::vector<Locale>& SUPPORTED_LOCALES();
};

}  // namespace orvane::servicecontract::http
