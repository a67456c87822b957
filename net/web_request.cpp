#include "net/web_request.h"

#include "framework/reset_static.h"

namespace net {

namespace {
struct TransportState {
  Transport transport;
};

std::shared_ptr<WebRequest> PlatformPost(const std::string& url, const std::string& body,
                                         float timeoutSeconds) {
  auto r = std::make_shared<ScriptedRequest>();
  r->url = url;
  r->body = body;
  r->timeout = timeoutSeconds;
  r->Fail("HTTP service unavailable");
  return r;
}
}  // namespace

void SetTransport(Transport transport) {
  ResetStatic<TransportState>().transport = std::move(transport);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const std::string& body,
                                                 float timeoutSeconds) {
  const Transport& t = ResetStatic<TransportState>().transport;
  return t ? t(url, body, timeoutSeconds) : PlatformPost(url, body, timeoutSeconds);
}

}  // namespace net
