/*
 * Queues HTTP jobs and runs them one at a time on a worker thread through libcurl. Both get and
 * download pass through enqueue; run takes the jobs in order, transfer performs one, and its
 * result is posted to the loop, where the caller's callback runs. The queue, the counters and the
 * started flag are shared between threads under one mutex. The worker takes no job until a task
 * posted by the constructor has run on the loop.
 */
#include "services/http_fetcher.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/loop.h"
#include "services/curl_library.h"

namespace services {

namespace {

// Frees the handle on every return path of transfer. The library reference must stay declared
// before h, whose initializer uses it.
struct CurlHandle {
  const CurlLibrary& api;
  CURL* h = api.easyInit();
  ~CurlHandle() {
    if (h) api.easyCleanup(h);
  }
  explicit CurlHandle(const CurlLibrary& library) : api(library) {}
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;
};

// What the write and progress callbacks see.
struct Sink {
  std::string* body = nullptr;
  std::ofstream* file = nullptr;
  std::size_t limit = 0;
  std::size_t received = 0;
  bool tooBig = false;
  const std::stop_token* stop = nullptr;
};

std::size_t onData(char* data, std::size_t size, std::size_t n, void* user) {
  auto& s = *static_cast<Sink*>(user);
  const std::size_t bytes = size * n;
  // Compared by subtraction because received never passes limit, so nothing can wrap. With a limit
  // of 100 and 90 received, 10 more bytes fit and 11 are refused.
  if (bytes > s.limit - s.received) {
    s.tooBig = true;
    return 0;  // aborts the transfer
  }
  s.received += bytes;
  if (s.file) {
    s.file->write(data, static_cast<std::streamsize>(bytes));
    // A failed write also stops the transfer, but tooBig stays false, so the error reported is
    // curl's own.
    if (!*s.file) return 0;
  } else {
    s.body->append(data, bytes);
  }
  return bytes;
}

// curl calls this even while no data arrives, which lets a stop request end a stalled transfer.
// When the size is unknown total is 0, and only the count in onData enforces the limit.
int onProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
  auto& s = *static_cast<Sink*>(user);
  // A declared size past the limit is refused before any of it comes.
  if (total > 0 && static_cast<std::size_t>(total) > s.limit) {
    s.tooBig = true;
    return 1;
  }
  return s.stop->stop_requested() ? 1 : 0;
}

}  // namespace

// One worker thread runs the transfers one after another.
class HttpFetcher::Transport {
 public:
  Transport(engine::Loop& loop, const HttpLimits& limits) : loop_(loop), limits_(limits) {
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
    // Transfers wait for the first frame: opening the network library holds
    // the program's library lock, which the window's start needs too.
    std::weak_ptr<int> alive = alive_;
    loop_.post([this, alive] {
      if (!alive.lock()) return;
      {
        std::lock_guard lock(mutex_);
        started_ = true;
      }
      wake_.notify_all();
    });
  }
  ~Transport() {
    // The stop request ends both the wait in run and a transfer in progress. Jobs still queued are
    // discarded without their callbacks being called.
    worker_.request_stop();
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  struct Job {
    std::string url;
    std::filesystem::path file;  // empty for a GET
    Done done;
  };
  void enqueue(Job job);
  int pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
  }
  bool busy() const {
    std::lock_guard lock(mutex_);
    return started_ && inFlight_ > 0;  // before the first frame nothing moves
  }

 private:
  void run(std::stop_token stop);
  HttpResult transfer(const Job& job, const std::stop_token& stop) const;

  engine::Loop& loop_;
  const HttpLimits& limits_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  // Falls on the loop just before the callback, while inFlight_ falls on the worker after posting.
  // In between, pending() still counts the job though busy() may already be false.
  int pending_ = 0;
  int inFlight_ = 0;
  bool started_ = false;  // the loop has run its first frame
  std::jthread worker_;   // last: joined before the members above go
};

HttpFetcher::HttpFetcher(engine::Loop& loop, HttpLimits limits)
    : limits_(limits), transport_(std::make_unique<Transport>(loop, limits_)) {}

HttpFetcher::~HttpFetcher() = default;

void HttpFetcher::get(const std::string& url, Done done) {
  transport_->enqueue({url, {}, std::move(done)});
}

void HttpFetcher::download(const std::string& url, const std::filesystem::path& file, Done done) {
  transport_->enqueue({url, file, std::move(done)});
}

int HttpFetcher::pending() const {
  return transport_->pending();
}

bool HttpFetcher::busy() const {
  return transport_->busy();
}

void HttpFetcher::Transport::enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++pending_;
    ++inFlight_;
  }
  wake_.notify_one();
}

void HttpFetcher::Transport::run(std::stop_token stop) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return started_ && !jobs_.empty(); });
      // Stopping wins over queued jobs, as the wait can also return with work left.
      if (stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpResult result = transfer(job, stop);
    // An aborted transfer posts nothing; transfer has already removed its partial file.
    if (stop.stop_requested()) return;
    // The completion runs on the loop, and only while this fetcher lives.
    std::weak_ptr<int> alive = alive_;
    loop_.post([this, alive, done = std::move(job.done), result = std::move(result)]() mutable {
      if (!alive.lock()) return;
      {
        // The lock ends before done is called, since the callback may call get or pending, which
        // take the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        --pending_;
      }
      if (done) done(std::move(result));
    });
    // Counted down only after the post, so once busy() turns false the completion is already on
    // the loop.
    std::lock_guard lock(mutex_);
    --inFlight_;
  }
}

HttpResult HttpFetcher::Transport::transfer(const Job& job, const std::stop_token& stop) const {
  HttpResult r;
  const char* why = nullptr;
  const CurlLibrary* api = curlLibrary(&why);
  if (!api) {
    r.error = why;
    return r;
  }
  CurlHandle curl(*api);
  if (!curl.h) {
    r.error = "no curl handle";
    return r;
  }
  std::ofstream file;
  if (!job.file.empty()) {
    file.open(job.file, std::ios::binary | std::ios::trunc);
    if (!file) {
      r.error = "cannot write " + job.file.string();
      return r;
    }
  }
  Sink sink{&r.body,
            job.file.empty() ? nullptr : &file,
            job.file.empty() ? limits_.maxRecordBytes : limits_.maxPictureBytes,
            0,
            false,
            &stop};
  char errbuf[CURL_ERROR_SIZE] = {};
  CURL* h = curl.h;
  api->easySetopt(h, CURLOPT_URL, job.url.c_str());
  api->easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets have their own protocol setting, so the restriction is repeated here.
  api->easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  api->easySetopt(h, CURLOPT_MAXREDIRS, limits_.maxRedirects);
  api->easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  api->easySetopt(h, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  // Keeps curl from using signals for its timeouts, which do not suit a worker thread.
  api->easySetopt(h, CURLOPT_NOSIGNAL, 1L);
  api->easySetopt(h, CURLOPT_WRITEFUNCTION, onData);
  api->easySetopt(h, CURLOPT_WRITEDATA, &sink);
  // Without this curl never calls onProgress, and neither the early size check nor the stop
  // request would work.
  api->easySetopt(h, CURLOPT_NOPROGRESS, 0L);
  api->easySetopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
  api->easySetopt(h, CURLOPT_XFERINFODATA, &sink);
  api->easySetopt(h, CURLOPT_ERRORBUFFER, errbuf);
  api->easySetopt(h, CURLOPT_USERAGENT, "casino/1");
  const CURLcode code = api->easyPerform(h);
  api->easyGetinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
  // Closing flushes the last buffered bytes, so a full disk may show only now; the file.fail()
  // test below depends on this order.
  if (file.is_open()) file.close();
  if (code != CURLE_OK) {
    // The limit is tested first because curl itself would only report an aborted callback or
    // write.
    r.error = sink.tooBig ? "answer larger than the limit"
              : errbuf[0] ? errbuf
                          : api->easyStrerror(code);
  } else if (r.status < 200 || r.status >= 300) {
    // curl counts a 404 as a completed transfer, so the status has to be checked separately.
    r.error = "HTTP status " + std::to_string(r.status);
  } else if (file.fail()) {
    r.error = "cannot write " + job.file.string();
  } else {
    r.ok = true;
  }
  if (!r.ok) {
    r.body.clear();
    if (!job.file.empty()) {
      std::error_code ec;
      // The error_code form does not throw when the file cannot be removed; an exception leaving
      // the worker thread would end the program.
      std::filesystem::remove(job.file, ec);
    }
  }
  return r;
}

}  // namespace services
