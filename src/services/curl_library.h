#pragma once

#include <curl/curl.h>

namespace services {

// libcurl, opened on the first transfer rather than linked: its TLS and
// Kerberos libraries are a good third of the program's start, and the home
// screen needs none of them. The functions the fetcher calls.
struct CurlLibrary {
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL*);
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyPerform)(CURL*);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  const char* (*easyStrerror)(CURLcode);
};

// Opened and set up once, from any thread; null (with why in error) when the
// library cannot be opened.
const CurlLibrary* curlLibrary(const char** error);

}  // namespace services
