#pragma once
// The A-label form of a host name (IDNA, the UTS #46 non-transitional mapping), which is what a name beyond US-ASCII
// is looked up and certified as. The mapping comes from libidn2, loaded only when a host first needs it: most runs
// name US-ASCII hosts alone, and linking it would make every start load and bind two more shared libraries.
#include <string>
#include <string_view>

namespace orvane::norix::commons {

struct ALabelHost {
  std::string host;     // the A-label form; empty when refused
  std::string refusal;  // why the host has no A-label form; empty when it has one
  bool ok() const { return refusal.empty(); }
};

// The A-label form of a URI's host as the URI writes it (percent-encoded, UTF-8 or plain US-ASCII). A US-ASCII host
// without percent-encoding, and an IP literal in brackets, stay exactly as they are (no case change, no check of
// their letters); any other host is percent-decoded and mapped. A host that does not decode to UTF-8, that the
// mapping refuses, or whose mapping holds a character that a URI's host would not carry as itself, is refused.
// Fails with ProcessingException only when the mapping library cannot be loaded.
ALabelHost toALabelHost(std::string_view host);

}  // namespace orvane::norix::commons
