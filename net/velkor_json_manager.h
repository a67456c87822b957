#pragma once
// The second request client, twin of JsonManager: pairs are objects sent as
// their text form, a pair with a missing value is left out, and the manager
// is a scene singleton (each scene that uses it holds its own).
//
//   auto op = Velkor::JsonManager::Create(URL::SetIconId(), onSuccess, onFailure, nullptr,
//                                         {"deviceId", Global::deviceId, "iconId", 5});
//   op->Start();

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "net/form_value.h"
#include "net/request_core.h"

namespace Velkor {

class JsonManager;

class JsonOperation : public net::JsonRequest<JsonOperation> {
 public:
  using Pairs = std::vector<net::FormValue>;
  using TextPairs = std::vector<std::optional<std::string>>;

  static constexpr float DefaultTimeLimit = net::kDefaultTimeLimit;

  engine::Ref<JsonManager> manager;

  JsonOperation(JsonManager* manager, const std::string& url, std::optional<float> timeLimit,
                Action success, Action failure, Action finally, const Pairs& pairs);

  Mode CurrentMode() const { return mode_; }
  Status CurrentStatus() const { return status_; }
  bool IsComplete() const { return isComplete_; }
  std::optional<float> TimeLimit() const { return timeLimit_; }

  void Start();
  bool IsJason() const { return IsJsonReply(); }

  void AddWWWForm(const TextPairs& pairs);
  static void DictionaryToWWWForm(std::optional<std::string>& form,
                                  std::optional<net::FormPairs>& post, const Pairs& pairs);

  void LogParseFailure(const std::string& error, const std::string& body) const;
  void LogCastFailure(const std::string& typeName) const;

 private:
  friend class JsonManager;
  friend class net::JsonRequest<JsonOperation>;
  JsonOperation() = default;
};

class JsonManager : public Singleton<JsonManager>, public net::RequestHost {
 public:
  using Action = JsonOperation::Action;
  using Pairs = JsonOperation::Pairs;
  using TextPairs = JsonOperation::TextPairs;

  static std::shared_ptr<JsonOperation> Create(const std::string& url, Action success,
                                               Action failure, Action finally, const Pairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url,
                                               std::optional<float> timeLimit, Action success,
                                               Action failure, Action finally, const Pairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url, Action success,
                                               const TextPairs& pairs);
  static std::shared_ptr<JsonOperation> Create(const std::string& url, const TextPairs& pairs);

  std::shared_ptr<JsonOperation> Connect(const std::string& url, Action success, Action failure,
                                         Action finally, const Pairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, std::optional<float> timeLimit,
                                         Action success, Action failure, Action finally,
                                         const Pairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, Action success,
                                         const TextPairs& pairs);
  std::shared_ptr<JsonOperation> Connect(const std::string& url, const TextPairs& pairs);

  static Pairs FromText(const TextPairs& pairs);

 protected:
  // The waiting routines die with the manager or its object's activity.
  void OnDisable() override { FailAll(); }
  void OnDestroy() override { FailAll(); }
};

}  // namespace Velkor
