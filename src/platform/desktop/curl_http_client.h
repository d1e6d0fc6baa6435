// Web requests on libcurl's multi interface: Poll moves every transfer on without waiting and hands finished ones
// to their callbacks. Certificates are checked, only http and https are spoken, and each request has its time
// limits and a size limit on the answer.
#pragma once

#include <map>
#include <memory>

#include "platform/http_client.h"

namespace gh {

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(HttpOptions defaults = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Send(HttpRequest request, Callback done) override;
  void Cancel(RequestId id) override;
  void Poll() override;
  std::size_t Pending() const override { return _transfers.size(); }

  struct Transfer;

 private:
  HttpOptions _defaults;
  void* _multi;
  RequestId _next = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
  std::map<RequestId, std::pair<Callback, HttpResponse>> _delivering;
};

}  // namespace gh
