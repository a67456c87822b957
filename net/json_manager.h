#pragma once
// The main request client. A feature makes a request for one endpoint with
// its form pairs and callbacks, and starts it:
//
//   auto op = JsonManager::Create(URL::GetNews(), onSuccess, onFailure, nullptr,
//                                 {"deviceId", Global::deviceId});
//   op->Start();
//   ...
//   void OnSuccess(JsonOperation& op) { auto news = op.GetJson<NewsReply>(); }
//
// Create always gives a request: without a live manager or with an empty url
// it fails on the frame after Start, so its failure and finally callbacks run.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component_singleton.h"
#include "net/request_core.h"

class JsonManager;

class JsonOperation : public net::JsonRequest<JsonOperation> {
 public:
  // Key, value, key, value, ...; a missing value is sent as "".
  using Pairs = std::vector<std::optional<std::string>>;

  static constexpr float TimeLimit = net::kDefaultTimeLimit;

  engine::Ref<JsonManager> manager;

  JsonOperation(JsonManager* manager, const std::string& url, Action success, Action failure,
                Action finally, const Pairs& pairs);
  JsonOperation(JsonManager* manager, const std::string& url, Action success, Action failure,
                Action finally, float timeLimit, const Pairs& pairs);

  Mode mode() const { return mode_; }
  Status status() const { return status_; }
  bool isComplete() const { return isComplete_; }
  std::optional<float> timeLimit() const { return timeLimit_; }

  void Start();
  bool IsJson() const { return IsJsonReply(); }

  void AddWWWForm(const Pairs& pairs);
  static void DictionaryToWWWForm(std::optional<std::string>& form,
                                  std::optional<net::FormPairs>& post, const Pairs& pairs);

  // Log texts of GetJson.
  void LogParseFailure(const std::string& error, const std::string& body) const;
  void LogCastFailure(const std::string& typeName) const;

 private:
  friend class JsonManager;
  friend class net::JsonRequest<JsonOperation>;
  JsonOperation() = default;
  void Initialize(JsonManager* manager, const std::string& url, Action success, Action failure,
                  Action finally, const Pairs& pairs);
};

class JsonManager : public DontDestroySingleton<JsonManager>, public net::RequestHost {
 public:
  using Action = JsonOperation::Action;
  using Pairs = JsonOperation::Pairs;

  static std::shared_ptr<JsonOperation> Create(const std::string& url, Action success,
                                               Action failure, Action finally, const Pairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Action success,
                                               Action failure, Action finally, float timeLimit,
                                               const Pairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Action success,
                                               const Pairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url, const Pairs& pairs);

  std::shared_ptr<JsonOperation> Connect(const std::string& url, Action success, Action failure,
                                         Action finally, const Pairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Action success, Action failure,
                                         Action finally, float timeLimit, const Pairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Action success,
                                         const Pairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, const Pairs& pairs);

 protected:
  // The waiting routines die with the manager or its object's activity.
  void OnDisable() override { FailAll(); }
  void OnDestroy() override { FailAll(); }

 private:
  static std::shared_ptr<JsonOperation> CreateOn(const std::string& url, Action success,
                                                 Action failure, Action finally,
                                                 std::optional<float> timeLimit,
                                                 const Pairs& pairs);
};
