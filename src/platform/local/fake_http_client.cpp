/*
 * Send records and queues a request, and Poll answers it from the prefix table once its count of
 * polls has run out.
 */
#include "platform/local/fake_http_client.h"

namespace gh {

HttpClient::RequestId FakeHttpClient::Send(HttpRequest request, Callback done) {
  RequestId id = _next++;
  _requests.push_back(request);
  _pending.emplace(id, Waiting{std::move(request), std::move(done), _delayPolls});
  return id;
}

HttpResponse FakeHttpClient::AnswerFor(const std::string& url) const {
  if (_offline) return {0, {}, "the network is unreachable"};
  const HttpResponse* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, response] : _answers) {
    if (url.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &response;
      bestLength = prefix.size();
    }
  }
  return best ? *best : HttpResponse{404, "Not Found", {}};
}

void FakeHttpClient::Poll() {
  std::vector<RequestId> due;
  for (auto& [id, pending] : _pending) {
    if (--pending.pollsLeft <= 0) due.push_back(id);
  }
  // Callbacks may send or cancel, so the due ids are gathered first and each entry leaves the map
  // before its callback runs.
  for (RequestId id : due) {
    auto found = _pending.find(id);
    if (found == _pending.end()) continue;  // cancelled by an earlier callback
    Waiting pending = std::move(found->second);
    _pending.erase(found);
    // The answer is chosen now, so SetOffline called after Send still counts.
    if (pending.done) pending.done(AnswerFor(pending.request.url));
  }
}

}  // namespace gh
