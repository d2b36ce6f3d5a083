#pragma once
// libcurl and OpenSSL, loaded on the first request instead of at process start. Most commands (help, status,
// switch, ...) never send a request, yet linking libcurl makes every run load and bind some thirty shared
// libraries (TLS, HTTP/2, SSH, LDAP, Kerberos, ...), which costs several milliseconds before main. The function
// types come from the libraries' own headers, so a mismatch fails to compile rather than at run time.
#include <curl/curl.h>
#include <openssl/ssl.h>

namespace orvane::cli::rest {

struct CurlLibrary {
  // The sonames looked up on the first request (the interface versions these headers describe).
  static const char* const CURL_SONAME;
  static const char* const SSL_SONAME;

  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_reset) easyReset = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
  decltype(&SSL_CTX_set_default_verify_paths) sslCtxSetDefaultVerifyPaths = nullptr;

  // Loads both libraries by soname, resolves every function and runs libcurl's global initialisation; a
  // library or function that cannot be had fails with ProcessingException naming it. The libraries stay
  // loaded for the rest of the process.
  static CurlLibrary load(const char* curlSoname, const char* sslSoname);

  // The process-wide instance, loaded on first use; a failed load is retried on the next call.
  static const CurlLibrary& instance();
};

}  // namespace orvane::cli::rest
