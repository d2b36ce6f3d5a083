#include "cli/rest/CurlLibrary.h"

#include <string>

#include <dlfcn.h>

#include "norix/commons/Exceptions.h"

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

#define ORVANE_STRINGIFY_(x) #x
#define ORVANE_STRINGIFY(x) ORVANE_STRINGIFY_(x)
// libcurl's interface version has been 4 since 2006, whatever the release number.
const char* const CurlLibrary::CURL_SONAME = "libcurl.so.4";
const char* const CurlLibrary::SSL_SONAME = "libssl.so." ORVANE_STRINGIFY(OPENSSL_SHLIB_VERSION);
#undef ORVANE_STRINGIFY
#undef ORVANE_STRINGIFY_

namespace {

std::string lastLoaderError() {
  const char* text = dlerror();
  return text ? std::string(text) : std::string("unknown reason");
}

void* openLibrary(const char* soname) {
  dlerror();
  // Never closed: libcurl keeps global state and open connections for the whole run.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library)
    throw ProcessingException("Cannot load the HTTP client library " + std::string(soname) + ": " + lastLoaderError());
  return library;
}

template <class Function>
void resolve(void* library, const char* soname, const char* name, Function& out) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (!symbol)
    throw ProcessingException("Cannot load the HTTP client library " + std::string(soname) + ": " + lastLoaderError());
  out = reinterpret_cast<Function>(symbol);
}

}  // namespace

CurlLibrary CurlLibrary::load(const char* curlSoname, const char* sslSoname) {
  CurlLibrary api;
  void* curl = openLibrary(curlSoname);
  resolve(curl, curlSoname, "curl_global_init", api.globalInit);
  resolve(curl, curlSoname, "curl_easy_strerror", api.easyStrerror);
  resolve(curl, curlSoname, "curl_easy_init", api.easyInit);
  resolve(curl, curlSoname, "curl_easy_cleanup", api.easyCleanup);
  resolve(curl, curlSoname, "curl_easy_reset", api.easyReset);
  resolve(curl, curlSoname, "curl_easy_setopt", api.easySetopt);
  resolve(curl, curlSoname, "curl_easy_perform", api.easyPerform);
  resolve(curl, curlSoname, "curl_easy_getinfo", api.easyGetinfo);
  resolve(curl, curlSoname, "curl_slist_append", api.slistAppend);
  resolve(curl, curlSoname, "curl_slist_free_all", api.slistFreeAll);
  // The same OpenSSL that libcurl itself uses (already loaded as its dependency), for the trust set-up.
  void* ssl = openLibrary(sslSoname);
  resolve(ssl, sslSoname, "SSL_CTX_set_default_verify_paths", api.sslCtxSetDefaultVerifyPaths);
  CURLcode rc = api.globalInit(CURL_GLOBAL_DEFAULT);
  if (rc != CURLE_OK) throw ProcessingException(std::string("Cannot start the HTTP client: ") + api.easyStrerror(rc));
  return api;
}

const CurlLibrary& CurlLibrary::instance() {
  // A load that throws leaves the static uninitialised, so the next call tries again.
  static const CurlLibrary loaded = load(CURL_SONAME, SSL_SONAME);
  return loaded;
}

}  // namespace orvane::cli::rest
