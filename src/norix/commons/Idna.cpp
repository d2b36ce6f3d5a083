#include "norix/commons/Idna.h"

#include <string>
#include <utility>

#include <dlfcn.h>
#include <idn2.h>

#include "norix/commons/Exceptions.h"
#include "norix/commons/Utf8.h"

namespace orvane::norix::commons {

namespace {

// libidn2's interface version has been 0 since its first release.
constexpr const char* IDN2_SONAME = "libidn2.so.0";

struct Idn2Library {
  decltype(&idn2_to_ascii_8z) toAscii8z = nullptr;
  decltype(&idn2_strerror) strerror = nullptr;
  decltype(&idn2_free) free = nullptr;
};

[[noreturn]] void cannotLoad() {
  const char* text = dlerror();
  throw ProcessingException("Cannot load the host name library " + std::string(IDN2_SONAME) + ": " +
                            (text ? std::string(text) : std::string("unknown reason")));
}

template <class Function>
void resolve(void* library, const char* name, Function& out) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (!symbol) cannotLoad();
  out = reinterpret_cast<Function>(symbol);
}

Idn2Library load() {
  dlerror();
  // Never closed: it is small, and a later host may need it again.
  void* library = dlopen(IDN2_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!library) cannotLoad();
  Idn2Library api;
  resolve(library, "idn2_to_ascii_8z", api.toAscii8z);
  resolve(library, "idn2_strerror", api.strerror);
  resolve(library, "idn2_free", api.free);
  return api;
}

const Idn2Library& library() {
  // A load that throws leaves the static uninitialised, so the next call tries again.
  static const Idn2Library loaded = load();
  return loaded;
}

bool isPlainAscii(std::string_view host) {
  for (unsigned char c : host)
    if (c >= 0x80 || c == '%') return false;
  return true;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a host may hold after the mapping: letters, digits and the unreserved marks, which mean the same in a URI
// and in a name looked up. A decoded "/", ":", "@" or blank would give the address another host or path.
bool isNameChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

ALabelHost refused(std::string why) { return {std::string(), std::move(why)}; }

}  // namespace

ALabelHost toALabelHost(std::string_view host) {
  if (isPlainAscii(host) || host.starts_with('[')) return {std::string(host), std::string()};
  std::string decoded;
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (host[i] != '%') {
      decoded += host[i];
      continue;
    }
    int high = i + 2 < host.size() ? hexValue(host[i + 1]) : -1;
    int low = high >= 0 ? hexValue(host[i + 2]) : -1;
    if (low < 0) return refused("a malformed percent-encoding");
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isUtf8(decoded)) return refused("not UTF-8");
  for (unsigned char c : decoded)
    if (c < 0x20 || c == 0x7F) return refused("a control character");
  const Idn2Library& api = library();
  char* mapped = nullptr;
  int rc = api.toAscii8z(decoded.c_str(), &mapped, IDN2_NONTRANSITIONAL);
  if (rc != IDN2_OK) return refused(api.strerror(rc));
  std::string aLabel(mapped);
  api.free(mapped);
  if (aLabel.empty()) return refused("an empty name");
  for (unsigned char c : aLabel)
    if (!isNameChar(c)) return refused("a character that a host name cannot carry");
  return {aLabel, std::string()};
}

}  // namespace orvane::norix::commons
