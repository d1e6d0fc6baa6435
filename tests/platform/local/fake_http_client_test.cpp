/*
 * Checks that FakeHttpClient holds answers back for a set number of polls, picks them by address
 * prefix, and keeps the requests it was given.
 */
#include "platform/local/fake_http_client.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

TEST(FakeHttpClientTest, AnswersOnALaterPollAndCanBeOffline) {
  FakeHttpClient client;
  client.Answer("https://example.test/", {200, "root", {}});
  client.Answer("https://example.test/time", {200, "noon", {}});
  // Nothing may arrive on the first Poll; all three answers come on the second.
  client.SetDelayPolls(2);
  std::vector<HttpResponse> answers;
  auto record = [&](const HttpResponse& response) { answers.push_back(response); };
  client.Get("https://example.test/time?x=1", record);
  // No answer is set for /form, so the root's prefix serves it. The next address matches no prefix
  // and gets 404.
  client.PostForm("https://example.test/form", {{"a", "b"}}, record);
  client.Get("https://other.test/", record);
  client.Poll();
  EXPECT_TRUE(answers.empty());
  client.Poll();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].body, "noon");  // the longest prefix wins
  EXPECT_EQ(answers[1].body, "root");
  EXPECT_EQ(answers[2].status, 404);
  EXPECT_EQ(client.Requests()[1].fields[0].second, "b");

  client.SetOffline(true);
  client.Get("https://example.test/", record);
  client.Poll();
  client.Poll();
  EXPECT_FALSE(answers.back().Succeeded());
  EXPECT_FALSE(answers.back().error.empty());
}

}  // namespace
}  // namespace gh
