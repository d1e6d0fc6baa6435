// Web requests answered from a script, for tests and the headless driver: an answer arrives on a later poll, never
// within the call that asked, and the client can be told to fail everything as if offline.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace gh {

class FakeHttpClient : public HttpClient {
 public:
  // Answers requests whose address starts with prefix (the longest matching prefix wins).
  void Answer(std::string prefix, HttpResponse response) { _answers[std::move(prefix)] = std::move(response); }
  // While offline every request fails; an address with no answer gets a 404.
  void SetOffline(bool offline) { _offline = offline; }
  // How many polls an answer waits; at least one.
  void SetDelayPolls(int polls) { _delayPolls = polls < 1 ? 1 : polls; }

  RequestId Send(HttpRequest request, Callback done) override;
  void Cancel(RequestId id) override { _pending.erase(id); }
  void Poll() override;
  std::size_t Pending() const override { return _pending.size(); }

  const std::vector<HttpRequest>& Requests() const { return _requests; }

 private:
  struct Waiting {
    HttpRequest request;
    Callback done;
    int pollsLeft;
  };

  HttpResponse AnswerFor(const std::string& url) const;

  std::map<std::string, HttpResponse> _answers;
  std::map<RequestId, Waiting> _pending;
  std::vector<HttpRequest> _requests;
  RequestId _next = 1;
  int _delayPolls = 1;
  bool _offline = false;
};

}  // namespace gh
