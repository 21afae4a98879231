#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

// HTTP GETs and downloads on one worker thread, http and https only, within
// the limits. Completions run on the loop. Destroying the fetcher aborts the
// transfer in progress and joins the worker; completions still queued on the
// loop are then dropped.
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
  // Jobs queued or being transferred on the worker (their completion not yet posted).
  bool busy() const;

 private:
  struct Job {
    std::string url;
    std::filesystem::path file;  // empty for a GET
    Done done;
  };
  void enqueue(Job job);
  void run(std::stop_token stop);
  HttpResult transfer(const Job& job, const std::stop_token& stop) const;

  engine::Loop& loop_;
  HttpLimits limits_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  int pending_ = 0;
  int inFlight_ = 0;
  std::jthread worker_;  // last: joined before the members above go
};

}  // namespace services
