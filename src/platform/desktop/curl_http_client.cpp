/*
 * Runs HTTP requests without blocking, through one libcurl multi handle that Poll drives. Send
 * sets up a transfer and files it under its id; data arrives while Poll runs, and Collect gathers
 * it. Finished transfers move from _transfers to _delivering, and their callbacks run at the end
 * of the same Poll. Requests therefore advance only as long as Poll is called repeatedly.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

namespace gh {

// libcurl keeps raw pointers to this object, its form and its error buffer, so it must stay at one
// address while the transfer runs; the map holds it by unique_ptr for that.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  Callback done;
  std::string body;
  std::string form;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle must have left the multi handle before this runs.
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  std::size_t length = size * count;
  // The limit is inclusive: with 100 allowed and 90 held, 10 more bytes pass and 11 end the
  // transfer. Returning fewer bytes than were offered makes libcurl abort with a write error, and
  // the flag lets Poll tell that apart from other failures.
  if (transfer->body.size() + length > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->body.append(data, length);
  return length;
}

// Names and values are escaped separately, so "&" or "=" inside them cannot be taken for a
// separator: the field "a b" with value "c&d" becomes "a%20b=c%26d".
std::string FormBody(CURL* easy, const HttpRequest::FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    for (const std::string* part : {&name, &value}) {
      char* escaped = curl_easy_escape(easy, part->data(), static_cast<int>(part->size()));
      body += escaped;
      curl_free(escaped);
      if (part == &name) body += '=';
    }
  }
  return body;
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpOptions defaults) : _defaults(defaults) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Handles are detached first, since clearing the map cleans them up; the multi handle goes last.
  for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(Multi(_multi), transfer->easy);
  _transfers.clear();
  curl_multi_cleanup(Multi(_multi));
}

HttpClient::RequestId CurlHttpClient::Send(HttpRequest request, Callback done) {
  // Options on the request replace the defaults as a whole, not field by field.
  HttpOptions options = request.options.value_or(_defaults);
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxBytes = options.maxBytes;
  RequestId id = _next++;
  CURL* easy = transfer->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  // Stops an answer whose announced size is too large; Collect covers those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // The id travels with the handle, so Poll can find the transfer in the map again.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
  if (request.method == HttpRequest::Method::PostForm) {
    transfer->form = FormBody(easy, request.fields);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->form.size()));
    // libcurl does not copy this text, which is why it lives in the transfer and not in a local.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->form.c_str());
  }
  // Adding the handle only queues it; Poll does the network work.
  curl_multi_add_handle(Multi(_multi), easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  // A request may have finished and still be waiting for its callback. Erasing it here means that
  // callback is not called.
  _delivering.erase(id);
  auto found = _transfers.find(id);
  if (found == _transfers.end()) return;
  curl_multi_remove_handle(Multi(_multi), found->second->easy);
  _transfers.erase(found);
}

void CurlHttpClient::Poll() {
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(_multi), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    RequestId id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(privateData));
    auto found = _transfers.find(id);
    if (found == _transfers.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    curl_multi_remove_handle(Multi(_multi), transfer->easy);
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    // Stays 0 when no response arrived. A status such as 404 is not an error here: it is delivered
    // with its body and an empty error.
    response.status = static_cast<int>(status);
    // Every web server dates its answers, which gives even a static one a clock.
    struct curl_header* date = nullptr;
    // The -1 picks the last request of a redirect chain, so the date comes from the final answer.
    if (curl_easy_header(transfer->easy, "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK && date)
      response.date = date->value;
    CURLcode result = message->data.result;
    // Tested before the general failure, because an abort by Collect would otherwise be reported
    // as a write error.
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "the answer is larger than " + std::to_string(transfer->maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
      // The buffer holds the more detailed message but can be empty, in which case the general
      // text for the code serves.
      response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
    } else {
      response.body = std::move(transfer->body);
    }
    _delivering.emplace(id, std::make_pair(std::move(transfer->done), std::move(response)));
  }
  // Callbacks run last, one at a time: one may start requests or cancel another that finished in this frame.
  while (!_delivering.empty()) {
    // The entry is moved out and erased before its callback runs, so the callback can call Cancel
    // without touching what is in use here.
    auto [done, response] = std::move(_delivering.begin()->second);
    _delivering.erase(_delivering.begin());
    if (done) done(response);
  }
}

}  // namespace gh
