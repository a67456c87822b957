// The localisation table. The first byte chooses the mode: 0, a fresh load
// of the rest as the table; 1, the rest merged over a small table; 2, the
// older "key = text" form. Every key is then looked up and formatted.

#include "fuzz/fuzz_support.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;

void ReadEveryKey() {
  std::vector<std::string> keys;
  for (const auto& [key, texts] : LocalizationCustom::dictionary()) keys.push_back(key);
  for (const auto& [key, text] : LocalizationCustom::mOldDictionary) keys.push_back(key);
  for (const std::string& key : keys) {
    for (Slot slot : {Slot::Normal, Slot::Button}) {
      (void)LocalizationCustom::Get(key, slot);
      (void)LocalizationCustom::Format(key, slot, {"a", "b", "c"});
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The engine is started once: a fresh one per input would open the
  // preferences file anew each time, which costs more than the reading.
  // What an input changes is the tables and the stored languages.
  static const bool started = [] {
    fuzz::Start();
    return true;
  }();
  (void)started;
  LocalizationCustom::ResetState();
  platform::PlayerPrefs::DeleteAll();
  // The input is the only table: a lookup before any table was read would
  // otherwise read the shipped one, thousands of rows, on every input.
  LocalizationCustom::loadFunction = [](const std::string&) { return std::nullopt; };
  const std::string text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      LocalizationCustom::LoadCSV(text);
      break;
    case 1:
      LocalizationCustom::LoadCSV(std::string("KEY,Japanese,English\n1,はい,Yes\n"));
      LocalizationCustom::LoadCSV(text, true);
      break;
    default:
      LocalizationCustom::Set("English", text, Slot::Normal);
      break;
  }
  for (const char* language : {"Japanese", "English"}) {
    LocalizationCustom::SelectLanguage(language, Slot::Normal);
    LocalizationCustom::SelectLanguage(language, Slot::Button);
    ReadEveryKey();
  }
  LocalizationCustom::ResetState();
  return 0;
}
