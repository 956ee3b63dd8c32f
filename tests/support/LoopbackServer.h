#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace twinpath {

/// A real HTTP server on a free port of 127.0.0.1. It gives set replies, well or badly, and notes what it was
/// asked. Paths without a reply get 404.
class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Seconds of silence before the reply. The server's end cuts any wait short.
    double delay = 0;
    /// The body is sent in this many pieces, with `pause` seconds between them.
    std::size_t pieces = 1;
    double pause = 0;
    /// Announces the whole body, but hangs up after this many bytes.
    std::optional<std::size_t> cutAfter;
  };

  struct Request {
    std::string method;
    /// The path and query as they were sent.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// Sets or replaces the reply to GET and POST requests for a (decoded) path.
  void Serve(const std::string& path, Reply reply);
  void Redirect(const std::string& path, const std::string& url, int status = 302);

  /// Such as "http://127.0.0.1:40123" followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// The self-signed certificate of an HTTPS server, as PEM. It names 127.0.0.1 only.
  std::string Certificate() const;
  std::vector<Request> Requests() const;

  /// An address on this machine at which nobody listens.
  static std::string DeadUrl(const std::string& path = "") { return "http://127.0.0.1:1" + path; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace twinpath
