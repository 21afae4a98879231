#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services::testing {

// A scripted HTTP/1.1 server on 127.0.0.1 and an ephemeral port.
class TestHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;       // before the answer is written
    std::string location;  // a redirect's target
    bool chunked = false;  // no Content-Length: the body comes in chunks
  };

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string url(const std::string& path) const { return base() + path; }
  // Scripts the answer to a path ("featured/0"); unknown paths get 404.
  void on(const std::string& path, Reply r);
  std::vector<std::string> requests() const;
  int count(const std::string& path) const;

  // A base address where nothing listens.
  static std::string deadBase();

 private:
  void serve();
  void handle(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// A small valid PNG / JPEG header-and-structure, for downloads.
std::string makePng(int w, int h);
std::string makeJpeg(int w, int h);

}  // namespace services::testing
