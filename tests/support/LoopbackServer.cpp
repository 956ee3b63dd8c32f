/*
 * Runs a real HTTP or HTTPS server on this machine for tests of downloads. Serve stores a reply
 * for a path; the server's threads note each request, look up the reply and send it, with delays,
 * pauses or an early end if it asks for them. The test and those threads share State, and its
 * mutex guards what both of them change.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace twinpath {
namespace {

// Serves as the address to listen on, the host in Url and the name in the certificate, which must
// agree for a client that checks the name.
constexpr const char* kHost = "127.0.0.1";

/// A server with a newly made key, whose certificate is written to `pem`.
std::unique_ptr<httplib::Server> MakeTlsServer(std::string& pem) {
  constexpr long kHour = 3600;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  // This name belongs to the certificate, so the entry added next changes it in place. Using it as
  // issuer too makes the certificate self-signed: a client must be given it to trust it.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), certificate);
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text lies in the BIO's own memory and must be copied before that is freed.
  pem.assign(text, length);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  /// Returns false when the server ends first.
  bool Sleep(double seconds) {
    std::unique_lock lock(mutex);
    // Checking the flag as well as the signal covers an end that came before the wait, and wakings
    // without cause.
    return !ended.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return ending; });
  }

  Reply Note(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    // Notes the target with its query but looks up the path alone: "/a?x=1" gets the reply for
    // "/a". The reply is returned as a copy, so Serve may replace it while the old one is being
    // sent.
    requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    const auto reply = replies.find(request.path);
    return reply == replies.end() ? Reply{.status = 404} : reply->second;
  }

  void Answer(const Reply& reply, httplib::Response& response) {
    Sleep(reply.delay);
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.body.empty()) return;
    // Holds its own copy of the reply, as the server calls this after Answer has returned.
    const auto sendPiece = [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
      // The full size is still announced when cutAfter is set; returning false at that point
      // breaks the transfer off, as a lost connection would.
      const size_t end = std::min(reply.body.size(), reply.cutAfter.value_or(reply.body.size()));
      if (offset >= end || (offset > 0 && !Sleep(reply.pause))) return false;
      // Rounds up, so 10 bytes in 3 pieces go out as 4, 4 and 2. pieces must not be 0.
      const size_t piece = (reply.body.size() + reply.pieces - 1) / reply.pieces;
      return sink.write(reply.body.data() + offset, std::min(piece, end - offset));
    };
    response.set_content_provider(reply.body.size(), "application/octet-stream", sendPiece);
  }

  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string root;
  std::string certificate;

  // Guards the four members after it except `ended`. The root and the certificate need no lock:
  // they are set before the thread starts and not changed again.
  std::mutex mutex;
  std::condition_variable ended;
  bool ending = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
  State& state = *state_;
  const bool tls = scheme == Scheme::Https;
  state.server = tls ? MakeTlsServer(state.certificate) : std::make_unique<httplib::Server>();
  const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Answer(state.Note(request), response);
  };
  state.server->Get(".*", handle).Post(".*", handle);
  // An idle connection would hold up the server's end.
  state.server->set_keep_alive_max_count(1);

  // The system picks a free port, so servers of several tests don't collide.
  const int port = state.server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on loopback");
  state.root = std::string(tls ? "https://" : "http://") + kHost + ":" + std::to_string(port);
  // The constructor then waits until the server runs, because stopping one that hasn't begun would
  // have no effect and the join would hang.
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag is set first, so that replies still sleeping give up at once; otherwise the join
    // would wait out their delays.
    const std::lock_guard lock(state_->mutex);
    state_->ending = true;
  }
  state_->ended.notify_all();
  state_->server->stop();
  state_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

void LoopbackServer::Redirect(const std::string& path, const std::string& url, int status) {
  Serve(path, {.body = "Moved", .status = status, .headers = {{"Location", url}}});
}

std::string LoopbackServer::Url(const std::string& path) const { return state_->root + path; }

std::string LoopbackServer::Certificate() const { return state_->certificate; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace twinpath
