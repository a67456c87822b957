#include "testing/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "server/form.h"

namespace testkit {

struct LoopbackServer::Impl {
  // Declared before the reference, which is bound to the object it owns.
  std::unique_ptr<httplib::Server> owned;
  httplib::Server& server;
  explicit Impl(std::unique_ptr<httplib::Server> s) : owned(std::move(s)), server(*owned) {}
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable gateChanged;
  std::map<std::string, Handler, std::less<>> handlers;
  Handler fallback;
  std::map<std::string, std::string, std::less<>> redirects;
  std::vector<LoggedRequest> log;
  bool gateOpen = false, stopping = false;
  int waiting = 0;

  void Serve(const httplib::Request& req, httplib::Response& res) {
    LoggedRequest logged{
        req.method,          req.path,  req.get_header_value("Content-Type"), req.body,
        ParseForm(req.body), req.target};
    // Copied under the lock but called after it is released: a gated handler takes the same mutex,
    // which would deadlock here, and a slow handler would hold up other requests.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      log.push_back(logged);
      if (auto it = redirects.find(req.path); it != redirects.end()) {
        res.set_redirect(it->second, 302);
        return;
      }
      auto it = handlers.find(req.path);
      handler = it != handlers.end() ? it->second : fallback;
    }
    // An empty function means that neither a handler nor a fallback was set.
    ServerReply reply = handler ? handler(logged) : ServerReply{404, "", "text/plain"};
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
  }
};

namespace {
// A throw-away key and a certificate for 127.0.0.1 signed by itself.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  // Valid from now for 3600 seconds, one hour.
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed. Signing comes
  // last because the signature covers the fields set above.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(cert, key);
  // The server's TLS context holds its own references, so the local ones can be released.
  X509_free(cert);
  EVP_PKEY_free(key);
  return server;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LoopbackServer::ParseForm(std::string_view body) {
  return server::ParseFormLenient(body);
}

LoopbackServer::LoopbackServer(Transport transport)
    : impl_(std::make_unique<Impl>(transport == Transport::SelfSignedTls
                                       ? SelfSignedServer()
                                       : std::make_unique<httplib::Server>())),
      tls_(transport == Transport::SelfSignedTls) {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    impl_->Serve(req, res);
  };
  // One request per connection, so stopping never waits on an idle keep-alive.
  impl_->server.set_keep_alive_max_count(1);
  // The pattern is a regular expression that matches every path; the choice by path is made in
  // Impl::Serve.
  impl_->server.Post(".*", serve);
  impl_->server.Get(".*", serve);
  // Bound before the thread starts, so port_ is known by the time Url can be called.
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server: no free port");
  // The constructor returns only once the server runs, so a first request finds it ready and the
  // destructor has a running server to stop.
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(impl_->mutex);
    // Set before the server stops, so that requests held at a gate wake at once; otherwise the
    // join could wait out their 5 seconds.
    impl_->stopping = true;
  }
  impl_->gateChanged.notify_all();
  impl_->server.stop();
  impl_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) +
         std::string(path);
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // Replaces an earlier handler for the path. A request already being answered keeps the copy it
  // took.
  impl_->handlers.insert_or_assign(path, std::move(handler));
}

void LoopbackServer::Fallback(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->fallback = std::move(handler);
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
  std::lock_guard lock(impl_->mutex);
  impl_->redirects.insert_or_assign(path, std::move(location));
}

void LoopbackServer::ReplyJson(const std::string& path, std::string json) {
  // The content type stays at the default of ServerReply, application/json.
  Handle(path, [json = std::move(json)](const LoggedRequest&) { return ServerReply{200, json}; });
}

void LoopbackServer::ReplyStatus(const std::string& path, int status, std::string body) {
  Handle(path, [status, body = std::move(body)](const LoggedRequest&) {
    return ServerReply{status, body};
  });
}

void LoopbackServer::Gate(const std::string& path, ServerReply reply) {
  Impl* impl = impl_.get();
  Handle(path, [impl, reply = std::move(reply)](const LoggedRequest&) {
    std::unique_lock lock(impl->mutex);
    // Counted before the wait, which gives up the mutex while it sleeps, so WaitingAtGate can see
    // the request and OpenGate can get in.
    ++impl->waiting;
    // Bounded, so a client that wrongly waits for the reply still gets one.
    impl->gateChanged.wait_for(lock, std::chrono::seconds(5),
                               [impl] { return impl->gateOpen || impl->stopping; });
    --impl->waiting;
    return reply;
  });
}

void LoopbackServer::OpenGate() {
  {
    std::lock_guard lock(impl_->mutex);
    // One flag serves all gated paths and is not reset, so later requests to a gate pass straight
    // through.
    impl_->gateOpen = true;
  }
  impl_->gateChanged.notify_all();
}

int LoopbackServer::WaitingAtGate() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->waiting;
}

std::vector<LoggedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

std::vector<LoggedRequest> LoopbackServer::RequestsTo(std::string_view path) const {
  std::vector<LoggedRequest> out;
  // The path has no query in it, so a request for "/a?x=1" is found under "/a".
  for (auto& r : Requests())
    if (r.path == path) out.push_back(r);
  return out;
}

}  // namespace testkit
