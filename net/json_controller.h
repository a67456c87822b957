#pragma once
// The typed request controller: one object is one form POST whose reply is
// read as T (a JsonBase record). Success needs an empty `error` and a true
// `eof`; everything else runs the failure callback once, with the status
// telling why.
//
//   JsonController<TakeoverJson>(URL::Takeover("SetTakeoverId"),
//                                [](TakeoverJson& reply) { ... }, [] { ... },
//                                {"device_id", Global::deviceId, "takeoverType", 1});
//
// The controller may be dropped at once: the request lives on its reply
// type's "Json Thread" host until it ends. An empty url fails on the next
// frame. Log lines mask credentials.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "framework/type_name.h"
#include "net/form_value.h"
#include "net/json_reply.h"
#include "net/request_core.h"
#include "platform/members.h"

// The keys every controller reply carries.
struct JsonBase {
  bool eof = false;
  std::string error;
  std::string serverDateTime;
  // Derived records start their member list with these.
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("eof", &JsonBase::eof),
                                platform::Member("error", &JsonBase::error),
                                platform::Member("serverDateTime", &JsonBase::serverDateTime));
  }
};

enum class JsonConnectionStatus {
  Connecting = 0,
  Success = 1,
  Failure = 2,
  Error = 3,
  WWWError = 4,
  JsonLack = 5,
  JsonDeserializationFailure = 6,
  TimeOut = 7,
};

const char* JsonConnectionStatusName(JsonConnectionStatus status);

// Hosts the controllers' waiting routines.
class JsonThread : public engine::Behaviour {};

namespace json_controller {

// A pair item: a key or value, or an array of values sent under one key.
using Item = std::variant<net::FormValue, std::vector<net::FormValue>>;

struct Built {
  std::optional<net::FormPairs> form;                          // none: an empty body
  std::vector<std::pair<std::string, std::string>> fieldList;  // for the log
};
Built DictionaryToWWWForm(const std::vector<Item>& pairs);
// "Url : ..." then "Post key : value" lines (credentials masked) and the
// body or the error.
std::string ToLog(const std::string& url, const Built& built, const net::WebRequest* request);
// The "Json Thread" host of one reply type, made on first use.
JsonThread* MakeHost();

}  // namespace json_controller

template <class T>
class JsonController {
 public:
  static constexpr float DefaultTimeLimit = 30.0f;
  using Success = std::function<void(T&)>;
  using Failure = std::function<void()>;

  JsonController(const std::string& url, Success success, Failure failure,
                 std::vector<json_controller::Item> pairs)
      : JsonController(url, DefaultTimeLimit, std::move(success), std::move(failure),
                       std::move(pairs)) {}
  JsonController(const std::string& url, std::optional<float> timeLimit, Success success,
                 Failure failure, std::vector<json_controller::Item> pairs)
      : state_(std::make_shared<State>()) {
    state_->url = url;
    state_->timeLimit = timeLimit;
    state_->success = std::move(success);
    state_->failure = std::move(failure);
    state_->pairs = std::move(pairs);
    Initialise();
  }

  bool IsComplete() const { return state_->isComplete; }
  JsonConnectionStatus CurrentStatus() const { return state_->status; }
  const std::string& Log() const { return state_->log; }

 private:
  struct State {
    std::string url;
    std::optional<float> timeLimit;
    Success success;
    Failure failure;
    std::vector<json_controller::Item> pairs;
    json_controller::Built built;
    std::shared_ptr<net::WebRequest> request;
    bool isComplete = false;
    JsonConnectionStatus status = JsonConnectionStatus::Connecting;
    std::string log;
  };
  struct Host {
    engine::Ref<JsonThread> thread;
  };

  static JsonThread* host() {
    Host& h = ResetStatic<Host>();
    if (!h.thread) h.thread = json_controller::MakeHost();
    return h.thread.get();
  }

  void Initialise() {
    if (state_->url.empty()) {
      // Fails on the next frame, so a caller waiting on it is never left busy.
      Debug::LogError(net::kNoUrl);
      net::RunNextFrame([s = state_] {
        s->status = JsonConnectionStatus::Failure;
        Finish(*s, false);
      });
      return;
    }
    state_->log.clear();
    host()->StartCoroutine(ConnectThread(state_));
  }

  static engine::Routine ConnectThread(std::shared_ptr<State> s) {
    s->built = json_controller::DictionaryToWWWForm(s->pairs);
    const float limit = s->timeLimit ? std::trunc(*s->timeLimit) : 0.0f;  // 0: no limit
    s->request = net::WebRequest::PostForm(s->url, s->built.form.value_or(net::FormPairs{}), limit);
    s->status = JsonConnectionStatus::Connecting;
    while (!s->request->isDone()) co_await engine::NextFrame{};
    if (!s->request->error().empty()) {
      Debug::LogError(std::string(TypeName<JsonController<T>>()) + " : " + s->request->error());
      s->status = JsonConnectionStatus::WWWError;
      Finish(*s, false);
      co_return;
    }
    OnWWWIsDone(*s);
  }

  static void OnWWWIsDone(State& s) {
    const std::string& body = s.request->text();
    if (!net::IsJsonShaped(body)) {
      s.status = JsonConnectionStatus::JsonLack;
      Finish(s, false);
      return;
    }
    net::ParseResult<T> parsed = net::ParseReply<T>(body);
    if (!parsed.value) {
      s.status = JsonConnectionStatus::JsonDeserializationFailure;
      Debug::LogError("Jsonのデシリアライズに失敗 : \n" + net::MaskSecrets(body));
      s.status = JsonConnectionStatus::Failure;
      Finish(s, false);
      return;
    }
    const JsonBase& base = *parsed.value;
    if (base.error.empty() && base.eof) {
      s.status = JsonConnectionStatus::Success;
      Finish(s, true, &*parsed.value);
    } else {
      s.status = JsonConnectionStatus::Failure;
      Finish(s, false);
    }
  }

  // Runs the one callback; a callback that throws still completes the
  // controller and writes the status line.
  static void Finish(State& s, bool success, T* reply = nullptr) {
    try {
      if (success && s.success) s.success(*reply);
      if (!success && s.failure) s.failure();
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    }
    s.isComplete = true;
    if (s.request) {
      s.log = std::string("JsonController : ") + JsonConnectionStatusName(s.status) + "\n" +
              json_controller::ToLog(s.url, s.built, s.request.get());
      if (success)
        Debug::Log(s.log);
      else
        Debug::LogError(s.log);
    }
  }

  std::shared_ptr<State> state_;
};
