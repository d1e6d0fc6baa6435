// Web requests of the game (GET and form POST). A request never blocks a frame: it finishes on a later one, when
// Poll hands its answer to the callback.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gh {

struct HttpOptions {
  std::chrono::milliseconds timeout{20000};  // the whole request
  std::chrono::milliseconds connectTimeout{10000};
  std::size_t maxBytes = 4 << 20;  // a longer answer is a failure
};

struct HttpRequest {
  enum class Method { Get, PostForm };
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  Method method = Method::Get;
  std::string url;
  FormFields fields;
  std::optional<HttpOptions> options;  // nothing: the client's configured limits
};

struct HttpResponse {
  int status = 0;  // the server's status, 0 when no answer arrived
  std::string body;
  std::string error;  // empty when the transfer itself worked
  std::string date;   // the answer's Date header, empty when it had none

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  RequestId Get(std::string url, Callback done, std::optional<HttpOptions> options = {}) {
    return Send({HttpRequest::Method::Get, std::move(url), {}, options}, std::move(done));
  }
  RequestId PostForm(std::string url, HttpRequest::FormFields fields, Callback done,
                     std::optional<HttpOptions> options = {}) {
    return Send({HttpRequest::Method::PostForm, std::move(url), std::move(fields), options}, std::move(done));
  }

  virtual RequestId Send(HttpRequest request, Callback done) = 0;
  // The callback of a cancelled request is never called.
  virtual void Cancel(RequestId id) = 0;
  // Once a frame: moves transfers on and delivers the finished ones. Returns at once.
  virtual void Poll() = 0;
  virtual std::size_t Pending() const = 0;
};

}  // namespace gh
