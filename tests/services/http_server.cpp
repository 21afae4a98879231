/*
 * Runs a scripted HTTP server on the loopback address and builds tiny image files in memory. One
 * thread accepts connections and starts a further thread for each, which reads a request head,
 * logs its path, looks up the reply and writes it before the socket is closed. The replies, the
 * request log and the list of connection threads share one mutex, and an atomic flag ends the
 * waiting loops.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace services::testing {

namespace {

int listenOn(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system pick a free port, which getsockname reads back below.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

void writeAll(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
    // up early into a failed send; otherwise SIGPIPE could end the test process.
    const auto n = ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

std::uint32_t crc32(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : s) {
    c ^= ch;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

std::string be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
  // The length counts the data alone, while the checksum covers type and data. An empty chunk is
  // therefore 12 bytes: 4 length, 4 type, 4 checksum.
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listenFd_ = listenOn(port_);
  acceptor_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
  stop_ = true;
  // The acceptor is joined first because it appends to connections_, which the next loop walks
  // without the lock. The listening socket is closed last, since the acceptor polls it.
  acceptor_.join();
  for (auto& t : connections_) t.join();
  ::close(listenFd_);
}

std::string TestHttpServer::deadBase() {
  int port = 0;
  const int fd = listenOn(port);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void TestHttpServer::on(const std::string& path, Reply r) {
  std::lock_guard lock(mutex_);
  // Request lines carry a leading slash, so keys are stored with one. Scripting a path again
  // replaces its earlier reply.
  replies_["/" + path] = std::move(r);
}

std::vector<std::string> TestHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int TestHttpServer::count(const std::string& path) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& r : requests_) n += r == "/" + path;
  return n;
}

void TestHttpServer::serve() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The short timeout lets the loop notice stop_ even if nobody connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] {
      handle(fd);
      ::close(fd);
    });
  }
}

void TestHttpServer::handle(int fd) {
  std::string req;
  std::array<char, 2048> buf{};
  // A head may arrive in several pieces, so they are gathered until the blank line. A request body
  // is not waited for.
  while (req.find("\r\n\r\n") == std::string::npos && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const auto n = ::recv(fd, buf.data(), buf.size(), 0);
    if (n <= 0) return;
    req.append(buf.data(), static_cast<std::size_t>(n));
  }
  // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the two characters from 4,
  // "/a".
  const auto sp1 = req.find(' '), sp2 = req.find(' ', sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return;
  const std::string path = req.substr(sp1 + 1, sp2 - sp1 - 1);
  Reply r{404, "not found"};
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(path);
    // The reply is copied out so that the lock is not held during the delay and the writing.
    if (auto it = replies_.find(path); it != replies_.end()) r = it->second;
  }
  // The scripted delay, in slices so that the server can stop meanwhile.
  for (int waited = 0; waited < r.delayMs && !stop_; waited += 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string head =
      "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\nConnection: close\r\n";
  if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
  if (r.chunked) {
    head += "Transfer-Encoding: chunked\r\n\r\n";
    writeAll(fd, head);
    // A body of 1300 bytes goes out as 512, 512 and 276 bytes, with the hexadecimal sizes 200, 200
    // and 114. The zero-sized chunk afterwards marks the end.
    for (std::size_t i = 0; i < r.body.size(); i += 512) {
      const std::string part = r.body.substr(i, 512);
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", part.size());
      writeAll(fd, size + part + "\r\n");
    }
    writeAll(fd, "0\r\n\r\n");
  } else {
    head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n";
    writeAll(fd, head + r.body);
  }
}

std::string makePng(int w, int h) {
  std::string ihdr = be32(static_cast<std::uint32_t>(w)) + be32(static_cast<std::uint32_t>(h));
  ihdr += std::string{8, 2, 0, 0, 0};  // 8-bit RGB
  // Raw scanlines (filter byte + RGB) in one stored deflate block.
  std::string raw;
  for (int y = 0; y < h; ++y)
    raw += std::string(1, '\0') + std::string(static_cast<std::size_t>(w) * 3, '\x7f');
  std::uint32_t a = 1, b = 0;
  // This is Adler-32 over the uncompressed bytes, which zlib data must end with.
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  std::string z = {'\x78', '\x01'};
  // A stored block has a 16-bit length, so longer data is split, and only the last block carries
  // the final flag.
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::string part = raw.substr(at, 65535);
    const auto len = static_cast<std::uint16_t>(part.size());
    const bool last = at + 65535 >= raw.size();
    // The length is little-endian and followed by its complement. A 12 by 7 picture has 7 * (1 +
    // 36) = 259 raw bytes, giving 03 01 FC FE.
    z += std::string{char(last ? 1 : 0), char(len & 0xFF), char(len >> 8), char(~len & 0xFF),
                     char((~len >> 8) & 0xFF)};
    z += part;
  }
  z += be32((b << 16) | a);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", z) +
         chunk("IEND", "");
}

std::string makeJpeg(int w, int h) {
  // The segment length, 11, includes its own two bytes but not the marker. Height comes before
  // width: 30 by 20 is written as 00 14 00 1E.
  const std::string sof = {
      '\xFF',         '\xC0', 0, 11,   8, char(h >> 8), char(h & 0xFF), char(w >> 8),
      char(w & 0xFF), 1,      1, 0x11, 0};
  const std::string sos = {'\xFF', '\xDA', 0, 8, 1, 1, 0, 0, 0x3F, 0};
  // Within scan data FF 00 stands for a plain FF byte, so a parser must not take it for a marker.
  return std::string("\xFF\xD8", 2) + sof + sos + std::string("\x12\x34\xFF\x00\x56", 5) +
         std::string("\xFF\xD9", 2);
}

}  // namespace services::testing
