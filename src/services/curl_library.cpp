/*
 * Loads libcurl.so.4 at run time and fills one static table with the addresses of its functions.
 * The first caller does the work inside call_once while concurrent callers wait. Later calls get
 * the same outcome, so a failed load is not retried until the program restarts.
 */
#include "services/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace services {

namespace {

template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(dlsym(lib, name));
  return fn != nullptr;
}

}  // namespace

const CurlLibrary* curlLibrary(const char** error) {
  static CurlLibrary api{};
  static const CurlLibrary* opened = nullptr;
  static std::string why;
  static std::once_flag once;
  std::call_once(once, [] {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      const char* e = dlerror();
      why = std::string("the network library cannot be opened: ") + (e ? e : "libcurl.so.4");
      return;
    }
    CURLcode (*globalInit)(long) = nullptr;
    if (!bind(lib, "curl_global_init", globalInit) || !bind(lib, "curl_easy_init", api.easyInit) ||
        !bind(lib, "curl_easy_cleanup", api.easyCleanup) ||
        !bind(lib, "curl_easy_setopt", api.easySetopt) ||
        !bind(lib, "curl_easy_perform", api.easyPerform) ||
        !bind(lib, "curl_easy_getinfo", api.easyGetinfo) ||
        !bind(lib, "curl_easy_strerror", api.easyStrerror)) {
      why = "the network library lacks a function it should have";
      return;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      why = "the network library cannot start";
      return;
    }
    // Set last, so callers get the table only after every symbol is bound and curl_global_init has
    // succeeded.
    opened = &api;  // never closed: its TLS state lives until the program ends
  });
  // The text belongs to a static string, so the caller may keep the pointer and must not free it.
  if (!opened && error) *error = why.c_str();
  return opened;
}

}  // namespace services
