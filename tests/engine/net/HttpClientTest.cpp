/*
 * Runs the client against servers on the loopback interface and checks the outcome, the body and
 * the files that a request leaves behind. The fixture can itself own callbacks: Send collects
 * replies in replies_, and Fetch sends one request and drains the client until the reply is there.
 * Replies arrive only while the test polls or drains, which lets it choose the moment at which a
 * cancelled request or a vanished owner is noticed. SilentPort takes the server's place where the
 * raw bytes of a request matter.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace twinpath {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kPatienceMilliseconds = 20'000;

/// A port that takes connections and never answers, to show the bytes that a client sends.
class SilentPort {
 public:
  SilentPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in the address is left at zero, so the system picks a free one, and getsockname
    // writes it back for host to use. The system completes connections to a listening socket by
    // itself, so a client can connect and send before accept is called.
    EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 1) == 0 &&
                getsockname(socket_, generic, &size) == 0);
    host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~SilentPort() { close(socket_); }

  // Call this only once the client has given up: the accepted connection blocks, and MSG_WAITALL
  // reads until 4096 bytes have come or the client has closed its end. Without a connection recv
  // fails with -1, which becomes an empty string.
  std::string Received() const {
    const int connection = accept(socket_, nullptr, nullptr);
    std::string bytes(4096, '\0');
    bytes.resize(std::max<ssize_t>(recv(connection, bytes.data(), bytes.size(), MSG_WAITALL), 0));
    close(connection);
    return bytes;
  }

  std::string host;

 private:
  // Non-blocking, so that accept fails at once instead of hanging the test when no client has
  // connected.
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

class HttpClientTest : public testing::Test, public Object {
 protected:
  HttpClient::RequestId Send(HttpRequest request, const Object* owner) {
    return client_.Send(std::move(request),
                        {owner, [this](const HttpResponse& reply) { replies_.push_back(reply); }});
  }

  // Sends one request and waits for its reply, forgetting earlier ones. If none comes in time,
  // at(0) throws and ends the test rather than reading past the end.
  HttpResponse Fetch(HttpRequest request) {
    replies_.clear();
    Send(std::move(request), this);
    EXPECT_TRUE(replies_.empty()) << "replies come from Poll only";
    client_.Drain(kPatienceMilliseconds);
    EXPECT_EQ(replies_.size(), 1u);
    return replies_.at(0);
  }

  /// Starts a download that the server never finishes, and waits for its first half.
  HttpClient::RequestId StartEndlessDownload(const Object* owner) {
    // The second of the two bytes would come only after 60 seconds, longer than any test here
    // waits. The loop below stops once the temporary file exists, or when the client is no longer
    // busy because the request failed.
    server_.Serve("/endless", {.body = "ab", .pieces = 2, .pause = 60});
    const auto id = Send({.url = server_.Url("/endless"), .saveTo = folder_ / "pack"}, owner);
    while (client_.Busy() && !exists(folder_ / "pack.temp")) client_.Drain(1);
    return id;
  }

  TempFolder folder_;
  LoopbackServer server_;
  // Declared after the folder and the server, so it is destroyed before them and no transfer
  // outlives the folder it writes to.
  HttpClient client_;
  std::vector<HttpResponse> replies_;
};

TEST_F(HttpClientTest, HandsOverWholeRepliesWithTheirStatus) {
  // The explicit length keeps the zero byte, at which a plain C string would end.
  const std::string bytes("a\0b", 3);
  server_.Serve("/table", {.body = bytes});
  server_.Serve("/broken", {.body = "sorry", .status = 503});
  const HttpResponse table = Fetch({.url = server_.Url("/table")});
  EXPECT_TRUE(table.Succeeded());
  EXPECT_EQ(table.body, bytes);

  const HttpResponse broken = Fetch({.url = server_.Url("/broken")});
  EXPECT_FALSE(broken.Succeeded());
  // Finished says that a whole reply came, whatever its status; Succeeded also looks at the
  // status, so a 503 is finished but no success.
  EXPECT_EQ(broken.outcome, HttpOutcome::Finished);
  EXPECT_EQ(broken.status, 503);
  EXPECT_EQ(broken.statusMessage, "Service Unavailable");
  EXPECT_EQ(broken.body, "sorry");
}

TEST_F(HttpClientTest, PostsHeadersInOrderAndTellsTheTimeOutsApart) {
  const SilentPort port;
  // The connection is made at once, so the 0.2 seconds for connecting do not matter and the 0.3
  // for the whole request run out. The header z stands before a to show that the order is kept,
  // since a sorted container would swap them.
  const HttpResponse reply = Fetch({.url = "http://" + port.host + "/api",
                                    .method = HttpMethod::Post,
                                    .headers = {{"Content-Type", "application/json"}, {"z", "1"}, {"a", "2"}},
                                    .body = "{}",
                                    .connectTimeout = 0.2,
                                    .timeout = 0.3});
  EXPECT_EQ(reply.outcome, HttpOutcome::TimedOut);
  EXPECT_THAT(port.Received(), AllOf(StartsWith("POST /api "), EndsWith("\r\n\r\n{}"),
                                     HasSubstr("Content-Type: application/json\r\nz: 1\r\na: 2\r\n")));
  // Over HTTPS the silent port never answers the TLS handshake, which still counts as connecting,
  // so the other outcome is expected.
  EXPECT_EQ(Fetch({.url = "https://" + port.host, .connectTimeout = 0.05}).outcome,
            HttpOutcome::ConnectionTimedOut);
}

TEST_F(HttpClientTest, FailsOnUnsafeAddressesAndBadReplies) {
  // Ten bytes are promised and five sent. The large body is 101 bytes, one more than the limit of
  // 100 set below.
  server_.Serve("/cut", {.body = "0123456789", .cutAfter = 5});
  server_.Serve("/large", {.body = std::string(101, 'x')});
  server_.Redirect("/plain", "http://example.invalid/");
  server_.Redirect("/file", "file:///etc/passwd");
  server_.Redirect("/loop", "/loop");
  // Plain HTTP is accepted for the loopback server but not for other hosts, and the target of a
  // redirect is held to the same rule as the first address. The line break in a header value would
  // otherwise start a second header, b.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = "http://example.invalid/"}, "not an HTTPS"},
      {{.url = "file:///etc/passwd"}, "not an HTTPS"},
      {{.url = server_.Url("/plain")}, "not an HTTPS"},
      {{.url = server_.Url("/file")}, "not an HTTPS"},
      {{.url = server_.Url("/loop")}, "too many redirects"},
      {{.url = server_.Url("/cut")}, "partial"},
      {{.url = server_.Url("/large"), .maxBytes = 100}, "too large"},
      {{.url = server_.Url("/large"), .headers = {{"a", "1\r\nb: 2"}}}, "line break"},
      {{.url = LoopbackServer::DeadUrl()}, "connect"},
  };
  for (const auto& [request, error] : cases) {
    SCOPED_TRACE(request.url);
    const HttpResponse reply = Fetch(request);
    EXPECT_EQ(reply.outcome, HttpOutcome::Error);
    EXPECT_THAT(reply.error, HasSubstr(error));
    // Even where some bytes had arrived, as the five of the cut reply, none are handed over.
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(HttpClientTest, ChecksCertificatesAlsoAfterARedirect) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  secure.Serve("/", {.body = "secret"});
  server_.Redirect("/", secure.Url("/"));
  EXPECT_THAT(Fetch({.url = secure.Url("/")}).error, HasSubstr("certificate"));
  EXPECT_THAT(Fetch({.url = server_.Url("/")}).error, HasSubstr("certificate"));

  client_.TrustOnly(secure.Certificate());
  // Keeps the port and changes the host. The certificate is trusted by now, so only the mismatch
  // of names can make this fail.
  const std::string otherName = "https://localhost" + secure.Url().substr(secure.Url().rfind(':'));
  EXPECT_THAT(Fetch({.url = otherName}).error, HasSubstr("certificate"));
  // The three failures above ended in the handshake, before any request was sent to the secure
  // server.
  EXPECT_TRUE(secure.Requests().empty());
  EXPECT_EQ(Fetch({.url = server_.Url("/")}).body, "secret");
}

TEST_F(HttpClientTest, RedirectsAPostOnlyWhereItStaysAPost) {
  server_.Serve("/new", {});
  // A 307 obliges the client to repeat the method and the body, while after a 302 a POST may turn
  // into a GET. The client therefore follows the first and hands over the second as the reply,
  // with its status of 302.
  server_.Redirect("/kept", "/new", 307);
  server_.Redirect("/changed", "/new", 302);
  EXPECT_TRUE(Fetch({.url = server_.Url("/kept"), .method = HttpMethod::Post, .body = "hello"}).Succeeded());
  EXPECT_EQ(server_.Requests().back().body, "hello");
  EXPECT_EQ(Fetch({.url = server_.Url("/changed"), .method = HttpMethod::Post}).status, 302);
}

TEST_F(HttpClientTest, ADownloadMayTakeLongWhileItMakesProgress) {
  const std::string pack(300'000, 'p');
  // Thirty pieces with pauses of 0.04 seconds take about 1.2 seconds, more than the stall timeout
  // of 1, yet no single gap comes near it. The timeout must therefore start anew whenever bytes
  // arrive.
  server_.Serve("/pack", {.body = pack, .pieces = 30, .pause = 0.04});
  server_.Redirect("/latest", "/pack");
  std::vector<float> progress;
  EXPECT_TRUE(Fetch({.url = server_.Url("/latest"),
                     .stallTimeout = 1,
                     .saveTo = folder_ / "new/pack",
                     .onProgress = {this, [&](float share) { progress.push_back(share); }}})
                  .Succeeded());
  // Compared inside EXPECT_TRUE so that a failure does not print 300,000 characters. The client
  // has to create the folder "new" itself.
  EXPECT_TRUE(folder_.Read("new/pack") == pack);
  ASSERT_GT(progress.size(), 1u);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(HttpClientTest, AFailedDownloadLeavesTheOldFileAndNothingElse) {
  folder_.Write("pack", "old");
  // Serves the reply at the same address each time and downloads over the old file, which must
  // survive while the temporary file goes.
  const auto expectFailure = [&](LoopbackServer::Reply reply, HttpOutcome outcome, double stallTimeout = 0) {
    server_.Serve("/", std::move(reply));
    const HttpResponse response =
        Fetch({.url = server_.Url("/"), .stallTimeout = stallTimeout, .saveTo = folder_ / "pack"});
    EXPECT_EQ(response.outcome, outcome);
    EXPECT_EQ(folder_.Read("pack"), "old");
    EXPECT_FALSE(exists(folder_ / "pack.temp"));
  };
  // The reply is complete, but its body is an error page and must not replace the pack.
  expectFailure({.body = "no such pack", .status = 404}, HttpOutcome::Finished);
  expectFailure({.body = "new pack", .cutAfter = 3}, HttpOutcome::Error);
  expectFailure({.body = "new pack", .pieces = 2, .pause = 60}, HttpOutcome::TimedOut, 0.2);
  // Lasts until the end of the test, so it comes after the cases that need a working disk.
  const FullDisk full;
  expectFailure({.body = "new pack"}, HttpOutcome::Error);
}

TEST_F(HttpClientTest, CancellingRepliesAbortedAndAGoneOwnerHearsNothing) {
  auto owner = std::make_unique<Object>();
  StartEndlessDownload(owner.get());
  // The request is not cancelled by hand: the next Poll finds the owner gone, drops the transfer
  // and removes its temporary file.
  owner.reset();
  client_.Poll();
  EXPECT_FALSE(client_.Busy());
  EXPECT_TRUE(replies_.empty());
  EXPECT_TRUE(is_empty(folder_.Path()));

  client_.Cancel(StartEndlessDownload(this));
  client_.Poll();
  ASSERT_EQ(replies_.size(), 1u);
  EXPECT_EQ(replies_[0].outcome, HttpOutcome::Aborted);
  EXPECT_TRUE(is_empty(folder_.Path()));
}

TEST_F(HttpClientTest, AReplyMaySendAndCancelOtherRequests) {
  server_.Serve("/next", {.body = "next"});
  const auto download = StartEndlessDownload(this);
  // This callback runs while the client is handing out replies, so cancelling and sending must not
  // upset that. It does not record its own reply, which leaves two in replies_. Were the download
  // not cancelled, its pause of 60 seconds would outlast the 20 that Drain is given.
  client_.Send({.url = server_.Url("/first")}, {this, [&](const HttpResponse&) {
                                                  client_.Cancel(download);
                                                  Send({.url = server_.Url("/next")}, this);
                                                }});
  client_.Drain(kPatienceMilliseconds);
  ASSERT_EQ(replies_.size(), 2u);
  EXPECT_EQ(replies_[0].outcome, HttpOutcome::Aborted);
  EXPECT_EQ(replies_[1].body, "next");
}

}  // namespace
}  // namespace twinpath
