#pragma once
// HTTP on libcurl's multi interface, polled once per frame in the engine's
// HTTP deliveries slot, so no frame ever waits on the network. TLS peer and
// host checks are always on; only http and https addresses are fetched, and a
// redirect never leads from https to http. Every transfer gives up when it
// cannot connect in time or stalls; only a caller's own limit bounds the
// whole transfer.
//
//   platform::http::Request r = platform::http::Post(url, {{"device_id", id}}, {.owner = this});
//   co_await r;                      // inside an engine::Routine
//   if (r.ok()) Use(r.body()); else Debug::Log(r.error());
//
// A request whose owner object is destroyed is cancelled on the next poll.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace platform::http {

// Form fields in the order they are sent.
using FormPairs = std::vector<std::pair<std::string, std::string>>;

enum class Outcome {
  Pending,
  Success,         // a reply with a status below 400
  HttpError,       // a reply with status 400 or above
  TimedOut,        // the request's time limit passed
  ConnectFailed,   // no connection: refused, unreachable, name not found
  TransportError,  // any other network or TLS failure
  FileError,       // a download could not write its file
  TooLarge,        // the reply announced or brought more than the request's limit
  Cancelled,       // cancelled, or its owner was destroyed
};

struct Options {
  // Whole-request limit in seconds; 0 waits without limit.
  double timeoutSeconds = 0;
  // Limit on setting up the connection (TCP and TLS) in seconds; ends
  // TimedOut. Always on: values below a millisecond count as one.
  double connectTimeoutSeconds = 15;
  // A transfer that moves less than one byte a second for this many seconds
  // has stalled and ends TimedOut. Always on: at least one second.
  int stallSeconds = 30;
  // When set, the request is cancelled once this object is destroyed.
  const engine::Object* owner = nullptr;
  // The most bytes the reply's body may hold; 0 for no limit. A reply that
  // announces more, or brings more, ends TooLarge as it arrives, without
  // waiting for the rest (a download's partial file goes).
  int64_t maxBytes = 0;
};

struct State;

// A handle on one request; copies share it.
class Request {
 public:
  Request() = default;
  explicit Request(std::shared_ptr<State> s) : state_(std::move(s)) {}

  bool valid() const { return state_ != nullptr; }
  // An empty handle counts as done (and failed), so awaiting it never hangs.
  bool done() const;
  Outcome outcome() const;
  bool ok() const { return outcome() == Outcome::Success; }
  const std::string& url() const;
  // The HTTP status of the reply; 0 when none came.
  int status() const;
  // The reply body (kept for error statuses too; empty for downloads).
  const std::string& body() const;
  // "" on success; otherwise the transport's message or "HTTP <status>".
  const std::string& error() const;
  int64_t bytesReceived() const;
  int64_t bytesTotal() const;  // 0 while unknown
  // Received over total, 0..1; 0 while the total is unknown.
  float progress() const;
  void Cancel();

  engine::Completion completion() const;
  bool await_ready() const { return done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    completion().await_suspend(h);
  }
  void await_resume() const {}

 private:
  std::shared_ptr<State> state_;
};

// Whether a redirect from `from` to `location` (absolute, or relative to
// `from`) may be followed: never from https to anything but https. False
// when either cannot be parsed.
bool RedirectAllowed(const std::string& from, const std::string& location);

// "a=1&b=x%20y": each key and value percent-escaped (UTF-8), in order.
std::string EncodeForm(const FormPairs& pairs);

// A POST of url-encoded form fields (an empty body when there are none).
Request Post(const std::string& url, const FormPairs& pairs, const Options& options = {});
Request Get(const std::string& url, const Options& options = {});
// Fetches into `path` (folders made as needed). The file appears only when
// the whole reply arrived with a success status; a failed download leaves an
// existing file as it was.
Request Download(const std::string& url, const std::string& path, const Options& options = {});

// Advances every request; the engine's HTTP deliveries slot calls it once a
// frame.
void Poll();
int InFlight();

}  // namespace platform::http
