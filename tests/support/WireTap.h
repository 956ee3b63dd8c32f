#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "engine/net/HttpClient.h"

namespace twinpath {

/// A bare socket on 127.0.0.1, for the bytes of a request as they were sent: `LoopbackServer` sorts headers.
class WireTap {
 public:
  WireTap() {
    socklen_t size = sizeof address_;
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    if (bind(listener_, address, size) || listen(listener_, 1) || getsockname(listener_, address, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
  }
  WireTap(const WireTap&) = delete;
  ~WireTap() { close(listener_); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address_.sin_port)); }

  /// Runs `client` until its request's headers are here, and hangs up without an answer.
  std::string ReadHead(HttpClient& client) const {
    std::string head;
    int connection = -1;
    while (client.Busy() && !head.ends_with("\r\n\r\n")) {
      client.Poll();
      if (connection < 0) connection = accept(listener_, nullptr, nullptr);
      if (char byte = 0; recv(connection, &byte, 1, MSG_DONTWAIT) == 1) head += byte;
    }
    close(connection);
    return head;
  }

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address_{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
};

}  // namespace twinpath
