#pragma once
// One form POST as the request clients see it: done or not, an error text
// (transport failure, HTTP error status or time-out) and the reply body.
// Requests go to the platform's HTTP service unless a test puts a scripted
// transport in its place.

#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"

namespace net {

class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual bool isDone() const = 0;
  // Empty while pending and on success.
  virtual const std::string& error() const = 0;
  virtual const std::string& text() const = 0;

  // Starts a POST of url-encoded form fields (none: an empty body).
  // Dropping the last handle cancels a pending request.
  static std::shared_ptr<WebRequest> PostForm(const std::string& url,
                                              const platform::http::FormPairs& pairs,
                                              float timeoutSeconds);
};

// A request whose outcome a test sets.
class ScriptedRequest : public WebRequest {
 public:
  std::string url;
  std::string body;  // the url-encoded form
  float timeout = 0;

  bool isDone() const override { return done_; }
  const std::string& error() const override { return error_; }
  const std::string& text() const override { return text_; }
  void Reply(std::string text) { Finish("", std::move(text)); }
  void Fail(std::string error, std::string text = "") { Finish(std::move(error), std::move(text)); }

 private:
  void Finish(std::string error, std::string text) {
    error_ = std::move(error);
    text_ = std::move(text);
    done_ = true;
  }
  bool done_ = false;
  std::string error_, text_;
};

using Transport = std::function<std::shared_ptr<WebRequest>(
    const std::string& url, const platform::http::FormPairs& pairs, float timeoutSeconds)>;
// Replaces the HTTP service (tests); an empty transport, and the engine
// reset, return to it.
void SetTransport(Transport transport);

}  // namespace net
