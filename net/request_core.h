#pragma once
// What the two request clients share: the form body, the waiting routine that
// sorts a reply into success or failure, the callback lists, the parse cache
// and the diagnostic lines. Each client's operation derives from
// JsonRequest<Op> and adds its own form rules and log texts.

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/debug.h"
#include "framework/type_name.h"
#include "net/json_reply.h"
#include "net/web_request.h"

namespace net {

using FormPairs = platform::http::FormPairs;

// Not empty, first character "{" and last "}".
bool IsJsonShaped(std::string_view body);
// Log forms: the values of credential keys ("device_id", "deviceId",
// "change_code", "invitation_code", "generateId", "takeoverId",
// "newDeviceChangeCode", "resistered_id") are masked, in pairs and in reply bodies.
bool IsSecretKey(std::string_view key);
// A pair's value: "****" under a secret key; else the value with any JSON in
// it masked (an object-valued pair).
std::string MaskedValue(std::string_view key, std::string_view value);
// A body with every value under a secret key masked, whatever the value's
// type (text, number, array, object) and however the key is spelled
// (JSON escapes read). Text that is not JSON is masked as far as it reads.
std::string MaskSecrets(std::string_view body);

inline constexpr const char* kNoManagerFound = "JsonManagerが見つかりませんでした。";
inline constexpr const char* kNoManagerRef = "JsonManagerの参照がありません。";
inline constexpr const char* kNoUrl = "urlが設定されていません。";

// Every request gets a time-out; a caller's own limit replaces it.
constexpr float kDefaultTimeLimit = 30.0f;

// Runs `fn` at the start of the next frame (requests without a host fail
// there, so a caller that starts them at once is never called back inside
// its own call).
void RunNextFrame(std::function<void()> fn);

// Completes in the first frame that sees the transfer finished (at once
// when it has). Under fast-forward the wait is due then and not before, so
// a request in flight does not hold the frames between to one a step.
engine::Completion WhenDone(const std::shared_ptr<WebRequest>& request);

// A request that its host can fail when the host goes away.
class HostedRequest {
 public:
  virtual ~HostedRequest() = default;
  virtual void FailHostLost() = 0;
};

// The in-flight requests of one manager. The manager calls FailAll from its
// OnDestroy, so no feature stays busy waiting for a reply that never comes.
class RequestHost {
 public:
  void Track(const std::shared_ptr<HostedRequest>& r);
  void FailAll();

 private:
  std::vector<std::weak_ptr<HostedRequest>> inflight_;
};

template <class Op>
class JsonRequest : public HostedRequest, public std::enable_shared_from_this<Op> {
 public:
  enum class Mode { None = 0, Connect = 1, Success = 2, Failure = 3 };
  enum class Status {
    Pending = 0,
    Error = 1,
    WWWError = 2,
    Maintenance = 3,
    ServerError = 4,
    DeficitJson = 5,
    TimeOut = 6
  };
  using Action = std::function<void(Op&)>;
  using ActionList = std::vector<Action>;

  std::shared_ptr<WebRequest> webRequest;
  std::optional<std::string> form;  // url-encoded body; none without fields
  std::string url;
  std::optional<FormPairs> post;
  std::shared_ptr<void> json;
  std::type_index jsonType = typeid(void);
  ActionList success;
  ActionList failure;
  ActionList finally;
  std::function<bool(Op&)> addJudge;
  bool isRegister = false;
  std::any send;

  // True when the request exists and its body is JSON-shaped.
  bool IsJsonReply() const {
    return webRequest && webRequest->isDone() && IsJsonShaped(webRequest->text());
  }

  // The reply parsed as T (cached per type), or none.
  template <class T>
  std::shared_ptr<T> GetJson() {
    if (!webRequest || !webRequest->isDone() || !webRequest->error().empty()) return nullptr;
    const std::string& body = webRequest->text();
    if (body.empty() || !IsJsonShaped(body)) return nullptr;
    if (!json || jsonType != std::type_index(typeid(T))) {
      if (Debug::isDebugBuild()) Debug::Log(MaskSecrets(body));
      ParseResult<T> parsed = ParseReply<T>(body);
      if (parsed.value) {
        json = std::make_shared<T>(std::move(*parsed.value));
        jsonType = typeid(T);
      } else {
        self().LogParseFailure(parsed.error, body);
      }
    }
    if (!json || jsonType != std::type_index(typeid(T))) {
      self().LogCastFailure(TypeName<T>());
      return nullptr;
    }
    return std::static_pointer_cast<T>(json);
  }

  void DebugLog() const {
    if (!Debug::isDebugBuild()) return;  // no log text is built for a log that is off
    if (!webRequest) {
      Debug::Log("wwwの参照がありません。");
      return;
    }
    Debug::Log(url);
    Debug::Log(webRequest->error().empty() ? MaskSecrets(webRequest->text()) : webRequest->error());
    if (post)
      for (const auto& [key, value] : *post) Debug::Log(key + " : " + MaskedValue(key, value));
  }

  void AddSuccess(const ActionList& actions) { AddAction(success, actions); }
  void AddFailure(const ActionList& actions) { AddAction(failure, actions); }
  void AddFinally(const ActionList& actions) { AddAction(finally, actions); }
  static ActionList& AddAction(ActionList& list, const ActionList& actions) {
    for (const Action& a : actions)
      if (a) list.push_back(a);
    return list;
  }

  void RemoveAtWWWForm(const std::vector<std::string>& keys) {
    if (keys.empty() || !post) return;
    for (const std::string& key : keys) {
      if (key.empty()) continue;
      std::erase_if(*post, [&](const auto& p) { return p.first == key; });
    }
    form = platform::http::EncodeForm(*post);
  }

  // The failure list always holds this wrapper, which calls the caller's
  // callback when there is one.
  static Action WrapFailure(Action failure) {
    return [failure = std::move(failure)](Op& op) {
      if (failure) failure(op);
    };
  }

  // One-entry lists for the callbacks that are present.
  void SetLists(Action s, Action f, Action fin) {
    if (s) success = {std::move(s)};
    if (f) failure = {std::move(f)};
    if (fin) finally = {std::move(fin)};
  }

  // A request that cannot be sent: it keeps its callbacks and fails on the
  // frame after Start.
  static std::shared_ptr<Op> Unsendable(const std::string& u, Action s, Action f, Action fin) {
    std::shared_ptr<Op> op(new Op());
    op->url = u;
    op->SetLists(std::move(s), WrapFailure(std::move(f)), std::move(fin));
    return op;
  }

  static void ActionListExecute(const ActionList& list, Op& op) {
    for (const Action& a : list)
      if (a) a(op);
  }

  void FailHostLost() override {
    if (mode_ != Mode::Connect) return;
    ++send_;
    webRequest.reset();
    status_ = Status::Error;
    Conclude(Mode::Failure, failure);
  }

 protected:
  // The guards of a new request; false (and nothing kept) without a manager
  // or url.
  bool InitializeCommon(bool hasManager, const std::string& u, Action s, Action f, Action fin) {
    if (!hasManager) {
      Debug::Log(kNoManagerRef);
      return false;
    }
    if (u.empty()) {
      Debug::Log(kNoUrl);
      return false;
    }
    url = u;
    SetLists(std::move(s), std::move(f), std::move(fin));
    return true;
  }

  Mode mode_ = Mode::None;
  Status status_ = Status::Pending;
  bool isComplete_ = false;
  std::optional<float> timeLimit_;

  // Sends on the host (a component with a RequestHost), or, without one,
  // fails on the next frame.
  template <class Manager>
  void StartOn(Manager* manager) {
    const int send = ++send_;
    json.reset();
    jsonType = typeid(void);
    status_ = Status::Pending;
    mode_ = Mode::Connect;
    isComplete_ = false;
    if (!manager || url.empty()) {
      if (!manager) Debug::Log(kNoManagerRef);
      webRequest.reset();
      RunNextFrame([self = this->shared_from_this(), send] {
        if (self->send_ != send) return;
        self->status_ = Status::Error;
        self->Conclude(Mode::Failure, self->failure);
      });
      return;
    }
    // `form` is built from `post`; no form: a POST with an empty body.
    const FormPairs fields = form && post ? *post : FormPairs{};
    webRequest = WebRequest::PostForm(url, fields, timeLimit_.value_or(kDefaultTimeLimit));
    manager->Track(this->shared_from_this());
    manager->StartCoroutine(ConnectThread(this->shared_from_this(), send));
  }

 private:
  int send_ = 0;

  Op& self() { return static_cast<Op&>(*this); }

  static engine::Routine ConnectThread(std::shared_ptr<Op> op, int send) {
    op->isComplete_ = false;
    std::shared_ptr<WebRequest> request = op->webRequest;
    if (!request->isDone()) co_await WhenDone(request);
    if (op->send_ != send) co_return;
    op->Sort();
  }

  void Sort() {
    DebugLog();
    const bool hasError = !webRequest->error().empty();
    const bool shaped = IsJsonShaped(webRequest->text());
    if (addJudge && addJudge(self()) && (hasError || shaped)) {
      Conclude(Mode::Failure, failure);
    } else if (hasError) {
      status_ = Status::WWWError;
      Conclude(Mode::Failure, failure);
    } else if (shaped) {
      Conclude(Mode::Success, success);
    } else {
      mode_ = Mode::Failure;
      Debug::Log("Jsonのデシリアライズに失敗しました・");
      Conclude(Mode::Failure, failure);
    }
  }

  // Runs the outcome list, then always the finally list; a callback that
  // throws ends its list and goes to the engine log.
  void Conclude(Mode mode, const ActionList& outcome) {
    std::shared_ptr<Op> keep = this->shared_from_this();
    mode_ = mode;
    RunGuarded(outcome);
    isComplete_ = true;
    RunGuarded(finally);
  }

  void RunGuarded(const ActionList& list) {
    try {
      ActionListExecute(list, self());
    } catch (const std::exception& e) {
      engine::log::Error(e.what());
    }
  }
};

}  // namespace net
