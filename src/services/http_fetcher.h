#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "services/settings.h"

namespace engine {
class Loop;
}

namespace services {

struct HttpResult {
  bool ok = false;  // a 2xx answer within the limits
  long status = 0;  // HTTP status, 0 when none came
  std::string error;
  std::string body;  // GET: the answer; download: empty
};

// HTTP GETs and downloads, http and https only, within the limits.
// Completions run on the loop. Destroying the fetcher aborts the transfer in
// progress; completions still queued on the loop are then dropped.
class HttpFetcher {
 public:
  HttpFetcher(engine::Loop& loop, HttpLimits limits);
  ~HttpFetcher();
  HttpFetcher(const HttpFetcher&) = delete;
  HttpFetcher& operator=(const HttpFetcher&) = delete;

  using Done = std::function<void(HttpResult)>;
  void get(const std::string& url, Done done);
  // Writes the body to file (created or truncated); the file is left for the
  // caller on success, removed on failure.
  void download(const std::string& url, const std::filesystem::path& file, Done done);

  const HttpLimits& limits() const { return limits_; }
  // Jobs whose completion has not run yet.
  int pending() const;
  // Jobs queued or being transferred (their completion not yet posted).
  bool busy() const;

 private:
  // How the bytes travel: libcurl on a worker thread on the desktop, the
  // browser's fetch in the web build. Each build links one.
  class Transport;
  HttpLimits limits_;
  std::unique_ptr<Transport> transport_;
};

}  // namespace services
