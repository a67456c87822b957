#include "net/web_request.h"

#include "framework/reset_static.h"

namespace net {

namespace {

struct TransportState {
  Transport transport;
};

class PlatformRequest : public WebRequest {
 public:
  explicit PlatformRequest(platform::http::Request r) : request_(std::move(r)) {}
  ~PlatformRequest() override { request_.Cancel(); }
  bool isDone() const override { return request_.done(); }
  const std::string& error() const override { return request_.error(); }
  const std::string& text() const override { return request_.body(); }

 private:
  platform::http::Request request_;
};

}  // namespace

void SetTransport(Transport transport) {
  ResetStatic<TransportState>().transport = std::move(transport);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url,
                                                 const platform::http::FormPairs& pairs,
                                                 float timeoutSeconds) {
  const Transport& t = ResetStatic<TransportState>().transport;
  if (t) return t(url, pairs, timeoutSeconds);
  return std::make_shared<PlatformRequest>(
      platform::http::Post(url, pairs, {.timeoutSeconds = timeoutSeconds}));
}

}  // namespace net
