/*
 * Drives CurlHttpClient against real servers on the loopback address, so that sockets, timeouts
 * and TLS are exercised without leaving the machine. The fixture runs an httplib server on a
 * thread of its own, while the client stays on the test's thread and is moved along by Poll. The
 * tests queue requests, poll until the answers come or a time limit passes, and then check what
 * the callbacks recorded. The TLS test needs a server with a certificate made on the spot, so it
 * brings its own server and polling loop.
 */
#include "platform/desktop/curl_http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

namespace gh {
namespace {

using ::testing::HasSubstr;
using Steady = std::chrono::steady_clock;

// A web server on the loopback address with answers that come at once, late, never, or too large.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server.Get("/late", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(200'000, 'b'), "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("text") + "|" + req.get_param_value("os"), "text/plain");
    });
    // Binding on the test's thread makes the port known before Url is first used. The routes are
    // set before the thread starts, so none changes while requests are being served.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // listen_after_bind returns only once the server is stopped, so joining first would wait
    // forever.
    server.stop();
    thread.join();
  }

  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Polls as the game does, once a frame, until nothing is pending; answers the longest single poll.
  Steady::duration PollUntilDone(CurlHttpClient& client) {
    Steady::duration longest{};
    // A request that never ends then fails the checks that follow instead of hanging the run.
    Steady::time_point giveUp = Steady::now() + std::chrono::seconds(5);
    while (client.Pending() && Steady::now() < giveUp) {
      Steady::time_point start = Steady::now();
      client.Poll();
      // Measured before the sleep, so the 5 ms between frames do not count as time spent in Poll.
      longest = std::max(longest, Steady::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return longest;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(CurlHttpClientTest, AnswersArriveOnLaterFramesAndNothingBlocks) {
  CurlHttpClient client;
  std::vector<std::string> arrived;
  auto record = [&](const HttpResponse& response) { arrived.push_back(response.body); };
  Steady::time_point start = Steady::now();
  // The slow request goes first: the order "hi", "late" at the end shows that the second did not
  // wait behind it.
  client.Get(Url("/late"), record);
  client.Get(Url("/hello"), record);
  client.Poll();
  // The slow answer alone takes 300 ms, so a Get or Poll that waited for it would break the 100 ms
  // limit.
  EXPECT_LT(Steady::now() - start, std::chrono::milliseconds(100));
  EXPECT_TRUE(arrived.empty());
  EXPECT_LT(PollUntilDone(client), std::chrono::milliseconds(100));
  EXPECT_THAT(arrived, ::testing::ElementsAre("hi", "late"));
}

TEST_F(CurlHttpClientTest, FailuresSayWhat) {
  // Limits for the cases that bring no options of their own. The 200,000 bytes of /big run into
  // the last one, 1000.
  CurlHttpClient client(HttpOptions{std::chrono::milliseconds(2000), std::chrono::milliseconds(1000), 1000});
  struct Case {
    std::string url;
    std::optional<HttpOptions> options;
    int status;
    const char* error;  // nothing: the transfer worked
  };
  // /late needs 300 ms and is given 100. A 404 is a finished transfer, so it has a status and no
  // error text, yet it does not count as succeeded. A file address must be refused, not read.
  // "onnect" and "rotocol" lack their first letter so that either case of it matches.
  const Case cases[] = {
      {Url("/late"), HttpOptions{std::chrono::milliseconds(100)}, 0, "timed out"},
      {Url("/big"), std::nullopt, 200, "larger than 1000 bytes"},
      {Url("/missing"), std::nullopt, 404, nullptr},
      {"http://127.0.0.1:1/closed", std::nullopt, 0, "onnect"},
      {"file:///etc/passwd", std::nullopt, 0, "rotocol"},
  };
  // One slot per case, because answers may come in any order. The callback takes i by value, as
  // the loop is over by the time it runs.
  std::vector<HttpResponse> responses(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    client.Get(
        cases[i].url, [&responses, i](const HttpResponse& response) { responses[i] = response; }, cases[i].options);
  }
  PollUntilDone(client);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(responses[i].Succeeded()) << cases[i].url;
    if (cases[i].error) {
      EXPECT_THAT(responses[i].error, HasSubstr(cases[i].error)) << cases[i].url;
      // No partial body may be handed over with an error, even for /big.
      EXPECT_TRUE(responses[i].body.empty());
    } else {
      EXPECT_EQ(responses[i].status, cases[i].status) << cases[i].url;
      EXPECT_EQ(responses[i].error, "");
    }
  }
}

TEST_F(CurlHttpClientTest, FormFieldsArriveIntactAndCancelledRequestsStaySilent) {
  CurlHttpClient client;
  HttpResponse posted;
  bool cancelledCalled = false;
  // Sent without escaping, "&" would start a new field and "+" would be read as a space.
  client.PostForm(Url("/form"), {{"text", "a&b=c d+é"}, {"os", "Linux 6"}},
                  [&](const HttpResponse& response) { posted = response; });
  HttpClient::RequestId cancelled = client.Get(Url("/hello"), [&](const HttpResponse&) { cancelledCalled = true; });
  client.Cancel(cancelled);
  PollUntilDone(client);
  EXPECT_TRUE(posted.Succeeded()) << posted.error;
  EXPECT_EQ(posted.body, "a&b=c d+é|Linux 6");
  EXPECT_FALSE(cancelledCalled);
}

// A server whose certificate nobody vouches for: the client must refuse to talk to it.
TEST(CurlHttpClientTlsTest, AnUntrustedCertificateIsRefused) {
  // Self-signed: the subject is also the issuer, and the certificate's own key signs it.
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  // This points into the certificate, so the entry added below changes it directly and there is
  // nothing to free.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate, key, EVP_sha256());
  httplib::SSLServer server(certificate, key);
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&server] { server.listen_after_bind(); });

  CurlHttpClient client;
  HttpResponse response;
  bool done = false;
  client.Get("https://127.0.0.1:" + std::to_string(port) + "/hello", [&](const HttpResponse& answer) {
    response = answer;
    done = true;
  });
  for (Steady::time_point giveUp = Steady::now() + std::chrono::seconds(5); !done && Steady::now() < giveUp;) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Stopped and joined before the first ASSERT: that one returns from the test on failure, and
  // destroying a thread still joinable ends the whole program.
  server.stop();
  thread.join();
  X509_free(certificate);
  EVP_PKEY_free(key);
  ASSERT_TRUE(done);
  EXPECT_FALSE(response.Succeeded());
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  EXPECT_TRUE(response.body.empty());
}

}  // namespace
}  // namespace gh
