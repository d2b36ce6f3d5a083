#pragma once
// A hypermedia link to a related resource. A plain value: it carries no "$type" and travels inside records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"

namespace orvane::norix::restcontract {

using marshalling::Opt;
using marshalling::Text;
using marshalling::Uri;

#define ORVANE_FIELDS_Link(F)                      \
  F(get, Id, id, ORVANE_ABSENT, Opt<std::int64_t>) \
  F(get, Rel, rel, ORVANE_ABSENT, Text)            \
  F(get, Type, type, ORVANE_ABSENT, Text)          \
  F(get, Href, href, ORVANE_ABSENT, Opt<Uri>)

class Link : public marshalling::Record {
  ORVANE_RECORD(Link, marshalling::Record, "Link", ORVANE_FIELDS_Link)

 public:
  static constexpr std::string_view SELF = "self";
  static constexpr std::string_view KOPPELING = "koppeling";
  static constexpr std::string_view IDENTITEIT = "identiteit";

  Link() = default;
  static Link self(std::int64_t id, Uri href);
  static Link build(std::int64_t id, std::string rel, Uri href);
  static Link build(std::int64_t id, Uri href);
  // A new link with the same id and href and the given relation; the type text is not copied.
  Link as(std::string rel) const;
  // Reads the text form back; absent when no complete link is found. A bad id or URI fails.
  static std::optional<Link> parseString(std::string_view text);

  // Equal by id, rel and href; the type text is ignored.
  friend bool operator==(const Link& a, const Link& b) {
    return a.m_id == b.m_id && a.m_rel == b.m_rel && a.m_href == b.m_href;
  }
  bool equals(const Record& other) const override;
  std::size_t hashCode() const override;
  // <link rel="self" id="7" href="https://..."/>
  std::string toString() const override;
};

}  // namespace orvane::norix::restcontract
