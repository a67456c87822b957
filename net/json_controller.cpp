#include "net/json_controller.h"

const char* JsonConnectionStatusName(JsonConnectionStatus status) {
  switch (status) {
    case JsonConnectionStatus::Connecting:
      return "Connecting";
    case JsonConnectionStatus::Success:
      return "Success";
    case JsonConnectionStatus::Failure:
      return "Failure";
    case JsonConnectionStatus::Error:
      return "Error";
    case JsonConnectionStatus::WWWError:
      return "WWWError";
    case JsonConnectionStatus::JsonLack:
      return "JsonLack";
    case JsonConnectionStatus::JsonDeserializationFailure:
      return "JsonDeserializationFailure";
    case JsonConnectionStatus::TimeOut:
      return "TimeOut";
  }
  return "";
}

namespace json_controller {

namespace {
std::string Text(const net::FormValue& v) {
  return v.text().value_or("");
}
}  // namespace

Built DictionaryToWWWForm(const std::vector<Item>& pairs) {
  Built built;
  if (pairs.empty()) return built;
  if (pairs.size() % 2 != 0) {
    Debug::LogError("Postするkeyとobjectの数が一致していません");
    return built;
  }
  built.form.emplace();
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto* key = std::get_if<net::FormValue>(&pairs[i]);
    const std::string keyText = key ? Text(*key) : std::string();
    if (const auto* list = std::get_if<std::vector<net::FormValue>>(&pairs[i + 1])) {
      // One field per element; a missing element is sent as "".
      for (const net::FormValue& element : *list) {
        built.form->emplace_back(keyText, Text(element));
        built.fieldList.emplace_back(keyText, Text(element));
      }
      continue;
    }
    const net::FormValue& value = std::get<net::FormValue>(pairs[i + 1]);
    if (value.missing()) continue;
    built.form->emplace_back(keyText, Text(value));
    built.fieldList.emplace_back(keyText, Text(value));
  }
  return built;
}

std::string ToLog(const std::string& url, const Built& built, const net::WebRequest* request) {
  std::string log = "Url : " + url;
  for (const auto& [key, value] : built.fieldList)
    log += "\nPost " + key + " : " + net::MaskedValue(key, value);
  if (!request) return log;
  if (request->error().empty())
    log += "\ntext : " + net::MaskSecrets(request->text());
  else
    log += "\nerorr : " + request->error();
  return log;
}

JsonThread* MakeHost() {
  engine::GameObject* object = engine::GameObject::Create("Json Thread");
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<JsonThread>();
}

}  // namespace json_controller
