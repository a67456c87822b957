#pragma once
// Text lookup by key in the table "Localization", one column per language,
// with two independent current languages: body texts and button captions.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextAsset;

class LocalizationCustom {
 public:
  enum class LocalizeType { Normal = 0, Button = 1, Max = 2 };
  // The UI toolkit's current input scheme; chooses the " Mobile" and
  // " Controller" variants of a key.
  enum class ControlScheme { Mouse, Touch, Controller };

  // A row's texts, one per language; absent where the row had no cell.
  using Texts = std::vector<std::optional<std::string>>;
  using Dictionary = std::map<std::string, Texts, std::less<>>;
  using OldDictionary = std::map<std::string, std::string, std::less<>>;

  // The text asset "Localization" (assets/localization/Localization.csv).
  static constexpr const char* kAssetPath = "localization/Localization";

  // The text of `key` in the slot's language; the key itself when no row has
  // it; empty when its row has no text for the language or no table exists.
  static std::string Get(std::string_view key, LocalizeType type) { return Text(key, type); }
  // The same text without a copy, for a caller that reads it every frame.
  // It stays valid until the tables, the replacements or the language
  // change, or the next lookup of a key no table holds.
  static const std::string& Text(std::string_view key, LocalizeType type);
  static std::string Localize(std::string_view key, LocalizeType type) { return Get(key, type); }
  static std::string Format(std::string_view key, LocalizeType type,
                            const std::vector<std::string>& values);
  static bool Japanese(LocalizeType type) { return GetLanguage(type) == "Japanese"; }
  static std::string GetLanguage(LocalizeType type);
  static void SetLanguage(const std::string& language, LocalizeType type);
  static bool LoadAndSelect(const std::string& language, LocalizeType type);
  static bool SelectLanguage(const std::string& language, LocalizeType type);
  static bool LoadDictionary(const std::string& ignored);
  static bool LoadCSV(const std::optional<std::string>& bytes, bool merge = false);
  static bool LoadCSV(const TextAsset* asset, bool merge = false);
  // The asset is not used.
  static bool LoadCSV(const std::optional<std::string>& bytes, const TextAsset* asset, bool merge);
  static bool HasLanguage(std::string_view language);
  static bool Exists(std::string_view key, LocalizeType type);
  static bool isActive() { return true; }
  static void ReplaceKey(const std::string& key, const std::string& text);
  static void ClearReplacements() { mReplacement.clear(); }
  static void Set(const std::string& key, const std::string& text) { mOldDictionary[key] = text; }
  static void Set(const std::string& language, const OldDictionary& dictionary, LocalizeType type);
  static void Set(const std::string& language, std::string_view bytes, LocalizeType type);
  // A text asset of the older "key = text" form, named after its language.
  static void Load(const TextAsset* asset, LocalizeType type);
  static const Dictionary& dictionary();
  static void set_dictionary(std::optional<Dictionary> d);
  static const std::optional<std::vector<std::string>>& knownLanguages();

  // The UI toolkit's input scheme; touch when unset.
  static std::function<ControlScheme()> controlScheme;

  // Never null. Shared with the read of the table until a merge or an edit
  // makes a copy of its own, so a second load of the same table copies nothing.
  static std::shared_ptr<Dictionary> mDictionary;
  static std::optional<std::vector<std::string>> mLanguages;
  static std::array<std::string, 2> mLanguage;
  static std::array<int, 2> mLanguageIndex;
  static OldDictionary mOldDictionary;
  static OldDictionary mReplacement;
  static bool localizationHasBeenSet;
  static bool mMerging;
  static std::function<std::optional<std::string>(const std::string& name)> loadFunction;
  static std::function<void()> onLocalize;

  static void ResetState();

 private:
  static void Notify();
  static bool LoadTable(std::string_view bytes, bool merge);
  // The tables, to be changed: copied first while the read shares them.
  static Dictionary& EditDictionary();
  // Merges a row's cells into the tables by the header's languages.
  static void AddRow(const std::vector<std::string>& cells, const std::vector<std::string>& header,
                     const std::map<std::string, int, std::less<>>& columns);
};
