#include "net/json_manager.h"

#include "framework/debug.h"

JsonOperation::JsonOperation(JsonManager* m, const std::string& u, Action s, Action f, Action fin,
                             const Pairs& pairs) {
  Initialize(m, u, std::move(s), std::move(f), std::move(fin), pairs);
}

JsonOperation::JsonOperation(JsonManager* m, const std::string& u, Action s, Action f, Action fin,
                             float limit, const Pairs& pairs) {
  Initialize(m, u, std::move(s), std::move(f), std::move(fin), pairs);
  timeLimit_ = limit;
}

void JsonOperation::Initialize(JsonManager* m, const std::string& u, Action s, Action f, Action fin,
                               const Pairs& pairs) {
  if (!InitializeCommon(m != nullptr, u, std::move(s), std::move(f), std::move(fin))) return;
  manager = m;
  if (!pairs.empty()) DictionaryToWWWForm(form, post, pairs);
}

void JsonOperation::DictionaryToWWWForm(std::optional<std::string>& form,
                                        std::optional<net::FormPairs>& post, const Pairs& pairs) {
  if (pairs.empty()) {
    Debug::Log("formが設定されていません。");
    return;
  }
  if (pairs.size() % 2 != 0) {
    Debug::LogError("Hash requires an even number of arguments!");
    return;
  }
  if (!post) post.emplace();
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    post->emplace_back(pairs[i].value_or(""), pairs[i + 1].value_or(""));
  form = platform::http::EncodeForm(*post);
}

void JsonOperation::AddWWWForm(const Pairs& pairs) {
  if (pairs.empty()) return;
  DictionaryToWWWForm(form, post, pairs);
}

void JsonOperation::Start() {
  StartOn(manager.get());
}

void JsonOperation::LogParseFailure(const std::string&, const std::string&) const {
  Debug::Log("FormatException: Input string was not in the correct format");
}

void JsonOperation::LogCastFailure(const std::string& typeName) const {
  Debug::Log("JSONキャスト失敗 : " + typeName);
}

// ---- JsonManager ----

std::shared_ptr<JsonOperation> JsonManager::CreateOn(const std::string& url, Action success,
                                                     Action failure, Action finally,
                                                     std::optional<float> timeLimit,
                                                     const Pairs& pairs) {
  JsonManager* m = Instance();
  if (!m) {
    Debug::Log(net::kNoManagerFound);
    return JsonOperation::Unsendable(url, std::move(success), std::move(failure),
                                     std::move(finally));
  }
  if (timeLimit)
    return m->Connect(url, std::move(success), std::move(failure), std::move(finally), *timeLimit,
                      pairs);
  return m->Connect(url, std::move(success), std::move(failure), std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Action success,
                                                   Action failure, Action finally,
                                                   const Pairs& pairs) {
  return CreateOn(url, std::move(success), std::move(failure), std::move(finally), std::nullopt,
                  pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Action success,
                                                   Action failure, Action finally, float timeLimit,
                                                   const Pairs& pairs) {
  return CreateOn(url, std::move(success), std::move(failure), std::move(finally), timeLimit,
                  pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Action success,
                                                   const Pairs& pairs) {
  return Create(url, std::move(success), nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, const Pairs& pairs) {
  return Create(url, nullptr, nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Action success,
                                                    Action failure, Action finally,
                                                    const Pairs& pairs) {
  if (url.empty()) {
    Debug::Log(net::kNoUrl);
    return JsonOperation::Unsendable(url, std::move(success), std::move(failure),
                                     std::move(finally));
  }
  return std::make_shared<JsonOperation>(this, url, std::move(success),
                                         JsonOperation::WrapFailure(std::move(failure)),
                                         std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Action success,
                                                    Action failure, Action finally, float timeLimit,
                                                    const Pairs& pairs) {
  auto op = Connect(url, std::move(success), std::move(failure), std::move(finally), pairs);
  op->timeLimit_ = timeLimit;
  return op;
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Action success,
                                                    const Pairs& pairs) {
  return Connect(url, std::move(success), nullptr, nullptr, pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, const Pairs& pairs) {
  return Connect(url, nullptr, nullptr, nullptr, pairs);
}
