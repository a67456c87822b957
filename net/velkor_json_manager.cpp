#include "net/velkor_json_manager.h"

#include "framework/debug.h"

namespace Velkor {

JsonOperation::JsonOperation(JsonManager* m, const std::string& u, std::optional<float> limit,
                             Action s, Action f, Action fin, const Pairs& pairs) {
  if (!InitializeCommon(m != nullptr, u, std::move(s), std::move(f), std::move(fin))) return;
  timeLimit_ = limit;
  manager = m;
  if (!pairs.empty()) DictionaryToWWWForm(form, post, pairs);
}

void JsonOperation::DictionaryToWWWForm(std::optional<std::string>& form,
                                        std::optional<net::FormPairs>& post, const Pairs& pairs) {
  if (pairs.empty()) {
    Debug::Log("formが設定されていません。");
    return;
  }
  if (!post) post.emplace();
  if (pairs.size() % 2 != 0) {
    Debug::LogError("Hash requires an even number of arguments!");
    return;
  }
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const net::FormValue& value = pairs[i + 1];
    if (value.missing()) continue;
    post->emplace_back(pairs[i].text().value_or(""), *value.text());
  }
  form = platform::http::EncodeForm(*post);
}

void JsonOperation::AddWWWForm(const TextPairs& pairs) {
  if (pairs.empty()) return;
  DictionaryToWWWForm(form, post, JsonManager::FromText(pairs));
}

void JsonOperation::Start() {
  StartOn(manager.get());
}

void JsonOperation::LogParseFailure(const std::string& error, const std::string& body) const {
  if (!Debug::isDebugBuild()) return;
  Debug::Log("Jsonのオブジェクト化に失敗 : " + error);
  Debug::Log(net::MaskSecrets(body));
}

void JsonOperation::LogCastFailure(const std::string& typeName) const {
  Debug::Log("Jsonキャスト失敗 : " + typeName);
}

// ---- JsonManager ----

JsonManager::Pairs JsonManager::FromText(const TextPairs& pairs) {
  return Pairs(pairs.begin(), pairs.end());
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Action success,
                                                   Action failure, Action finally,
                                                   const Pairs& pairs) {
  return Create(url, std::nullopt, std::move(success), std::move(failure), std::move(finally),
                pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url,
                                                   std::optional<float> timeLimit, Action success,
                                                   Action failure, Action finally,
                                                   const Pairs& pairs) {
  JsonManager* m = Instance();
  if (!m) {
    Debug::Log(net::kNoManagerFound);
    return JsonOperation::Unsendable(url, std::move(success), std::move(failure),
                                     std::move(finally));
  }
  return m->Connect(url, timeLimit, std::move(success), std::move(failure), std::move(finally),
                    pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, Action success,
                                                   const TextPairs& pairs) {
  return Create(url, std::nullopt, std::move(success), nullptr, nullptr, FromText(pairs));
}

std::shared_ptr<JsonOperation> JsonManager::Create(const std::string& url, const TextPairs& pairs) {
  return Create(url, std::nullopt, nullptr, nullptr, nullptr, FromText(pairs));
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Action success,
                                                    Action failure, Action finally,
                                                    const Pairs& pairs) {
  return Connect(url, std::nullopt, std::move(success), std::move(failure), std::move(finally),
                 pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url,
                                                    std::optional<float> timeLimit, Action success,
                                                    Action failure, Action finally,
                                                    const Pairs& pairs) {
  if (url.empty()) {
    Debug::Log(net::kNoUrl);
    return JsonOperation::Unsendable(url, std::move(success), std::move(failure),
                                     std::move(finally));
  }
  return std::make_shared<JsonOperation>(this, url, timeLimit, std::move(success),
                                         JsonOperation::WrapFailure(std::move(failure)),
                                         std::move(finally), pairs);
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url, Action success,
                                                    const TextPairs& pairs) {
  return Connect(url, std::nullopt, std::move(success), nullptr, nullptr, FromText(pairs));
}

std::shared_ptr<JsonOperation> JsonManager::Connect(const std::string& url,
                                                    const TextPairs& pairs) {
  return Connect(url, std::nullopt, nullptr, nullptr, nullptr, FromText(pairs));
}

}  // namespace Velkor
