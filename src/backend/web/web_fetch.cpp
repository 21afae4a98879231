// The featured-app service's HTTP in the browser: the page's fetch, with the
// desktop's limits on size and time (redirects are the browser's own to
// follow). Completions come back through casino_fetch_done and run on the
// loop at the start of its next frame.

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "backend/web/js_api.h"
#include "engine/loop.h"
#include "services/http_fetcher.h"

namespace services {

namespace {

// Answers on their way back from the page, by fetch id.
using Arrival = std::function<void(long status, const std::string& error, std::string body)>;
// Shared by every Transport, because the page answers with nothing but an id.
std::map<int, Arrival>& arrivals() {
  static std::map<int, Arrival> all;
  return all;
}

}  // namespace

void webFetchArrived(int id, long status, const std::string& error, std::string body);

// start files an Arrival under a new id, webFetchArrived hands it the page's answer, and finish
// turns that into an HttpResult whose callback is posted to the loop.
class HttpFetcher::Transport {
 public:
  Transport(engine::Loop& loop, const HttpLimits& limits) : loop_(loop), limits_(limits) {}
  ~Transport() {
    // Transfers still under way are dropped, and so are their answers.
    for (const int id : mine_) {
      casino_fetch_cancel(id);
      arrivals().erase(id);
    }
    *alive_ = false;
  }

  void start(const std::string& url, const std::filesystem::path& file, Done done) {
    static int serial = 0;
    // The counter is static so that ids stay unique across transports sharing one map.
    const int id = ++serial;
    // An empty path means the body is returned in memory, under the record limit.
    const std::size_t limit = file.empty() ? limits_.maxRecordBytes : limits_.maxPictureBytes;
    ++pending_, ++inFlight_;
    mine_.insert(id);
    // Filed before the fetch starts, so that even an immediate answer finds it.
    arrivals()[id] = [this, id, file, done = std::move(done)](long status, const std::string& error,
                                                              std::string body) mutable {
      mine_.erase(id);
      finish(file, std::move(done), status, error, std::move(body));
    };
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
      // A refused address takes the ordinary way back: the counts balance and the caller still
      // hears through the loop, not from inside get or download.
      webFetchArrived(id, 0, "only http and https addresses are fetched", {});
      return;
    }
    casino_fetch(id, url.c_str(), static_cast<double>(limit),
                 static_cast<double>(limits_.totalTimeoutMs));
  }

  int pending() const { return pending_; }
  bool busy() const { return inFlight_ > 0; }

 private:
  void finish(const std::filesystem::path& file, Done done, long status, const std::string& error,
              std::string body) {
    // inFlight_ falls when the answer arrives, pending_ only once the loop runs the callback, so
    // in between busy() is false while pending() still counts the request.
    --inFlight_;
    HttpResult r;
    r.status = status;
    // A transport error outranks the status; without one, 204 succeeds and 304 becomes "HTTP
    // status 304".
    if (!error.empty()) {
      r.error = error;
    } else if (status < 200 || status >= 300) {
      r.error = "HTTP status " + std::to_string(status);
    } else if (!file.empty()) {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(body.data(), static_cast<std::streamsize>(body.size()));
      // Closing flushes, so a write that fails late shows in the stream's state before it is
      // tested.
      out.close();
      if (out) {
        r.ok = true;
        casino_documents_changed();
      } else {
        r.error = "cannot write " + file.string();
        std::error_code ec;
        std::filesystem::remove(file, ec);
      }
    } else {
      r.ok = true;
      r.body = std::move(body);
    }
    // The posted callback can outlive this Transport, so it checks the flag before touching any
    // member.
    std::weak_ptr<bool> alive = alive_;
    loop_.post([this, alive, done = std::move(done), r = std::move(r)]() mutable {
      const auto live = alive.lock();
      if (!live || !*live) return;
      --pending_;
      if (done) done(std::move(r));
    });
  }

  engine::Loop& loop_;
  const HttpLimits& limits_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::set<int> mine_;
  int pending_ = 0;
  int inFlight_ = 0;
};

// The handler is moved out and its entry erased before it runs, so a repeated answer finds
// nothing. Ids dropped by the destructor are ignored the same way.
void webFetchArrived(int id, long status, const std::string& error, std::string body) {
  const auto it = arrivals().find(id);
  if (it == arrivals().end()) return;
  Arrival a = std::move(it->second);
  arrivals().erase(it);
  a(status, error, std::move(body));
}

// Transport keeps a reference to the limits, so it gets the member; the parameter is gone once the
// constructor returns.
HttpFetcher::HttpFetcher(engine::Loop& loop, HttpLimits limits)
    : limits_(limits), transport_(std::make_unique<Transport>(loop, limits_)) {}

// Defaulted here because unique_ptr needs the complete Transport to delete it.
HttpFetcher::~HttpFetcher() = default;

void HttpFetcher::get(const std::string& url, Done done) {
  transport_->start(url, {}, std::move(done));
}

void HttpFetcher::download(const std::string& url, const std::filesystem::path& file, Done done) {
  transport_->start(url, file, std::move(done));
}

int HttpFetcher::pending() const {
  return transport_->pending();
}

bool HttpFetcher::busy() const {
  return transport_->busy();
}

}  // namespace services

extern "C" EMSCRIPTEN_KEEPALIVE void casino_fetch_done(int id, int status, char* error, char* data,
                                                       int length) {
  // Both buffers are copied and freed before the answer is handled. The body is built from its
  // length, so it may hold zero bytes.
  std::string err(error ? error : "");
  std::string body(data ? data : "", data ? static_cast<std::size_t>(length) : 0);
  std::free(error);
  std::free(data);
  services::webFetchArrived(id, status, err, std::move(body));
}
