/*
 * Answers text lookups from a table with one row per key and one column per language. Two slots,
 * Normal and Button, each choose their own language but share the table, the replacements and the
 * older key-text dictionary. The first lookup loads the table and reads each slot's stored
 * language; selecting a language then fixes the slot's column, stores the choice and notifies the
 * listeners. All state is static, so a change made through one slot can affect the other.
 */
#include "shell/localization_custom.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/content_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "framework/debug.h"
#include "framework/resources.h"
#include "framework/text_asset.h"
#include "platform/prefs.h"
#include "shell/localization_reader.h"

// May be the same object that LoadTable's cache holds, so changes to its rows go through
// EditDictionary.
std::shared_ptr<LocalizationCustom::Dictionary> LocalizationCustom::mDictionary;
std::optional<std::vector<std::string>> LocalizationCustom::mLanguages;
std::array<std::string, 2> LocalizationCustom::mLanguage;
// The slot's column in mLanguages; -1 makes Text find it again from the language name.
std::array<int, 2> LocalizationCustom::mLanguageIndex{-1, -1};
LocalizationCustom::OldDictionary LocalizationCustom::mOldDictionary;
LocalizationCustom::OldDictionary LocalizationCustom::mReplacement;
bool LocalizationCustom::localizationHasBeenSet = false;
// True while LoadTable runs onLocalize: a table loaded from that callback is merged, and does not
// call it again.
bool LocalizationCustom::mMerging = false;
std::function<std::optional<std::string>(const std::string&)> LocalizationCustom::loadFunction;
std::function<void()> LocalizationCustom::onLocalize;
std::function<LocalizationCustom::ControlScheme()> LocalizationCustom::controlScheme;

namespace {
using Slot = LocalizationCustom::LocalizeType;

// Runs the reset at program start and registers it for engine resets. It must stay below the
// static members, which are constructed in the order they are defined here.
[[maybe_unused]] const bool kInit =
    (LocalizationCustom::ResetState(), engine::Engine::OnReset(&LocalizationCustom::ResetState),
     true);

size_t Index(Slot t) {
  return static_cast<size_t>(t);
}

// The slot's number is part of the stored key, so renumbering the slots would lose players'
// choices.
std::string PrefKey(Slot t) {
  return "Language" + std::to_string(static_cast<int>(t));
}

std::string StoredLanguage(Slot t, const std::string& fallback) {
  return platform::PlayerPrefs::GetString(PrefKey(t), fallback);
}

void StoreLanguage(Slot t, const std::string& language) {
  platform::PlayerPrefs::SetString(PrefKey(t), language);
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// Lines of the older "key = text" form.
LocalizationCustom::OldDictionary ReadKeyTextLines(std::string_view bytes) {
  LocalizationCustom::OldDictionary d;
  LocalizationReader reader(bytes);
  while (auto line = reader.ReadLine(true)) {
    if (line->starts_with("//")) continue;
    // Only the first equals sign splits the line: "a = b = c" gives key "a" and text "b = c".
    const auto eq = line->find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(std::string_view(*line).substr(0, eq));
    std::string text = Trim(std::string_view(*line).substr(eq + 1));
    if (key.empty() || text.empty()) continue;
    // Expanded after the trim, so a line break written at either end of the text is kept. A later
    // line with the same key wins.
    d[key] = ExpandLineBreaks(text);
  }
  return d;
}
}  // namespace

void LocalizationCustom::ResetState() {
  // A new object rather than a clear, since the old one may be shared with the cache. It is never
  // left null, because lookups dereference it unchecked.
  mDictionary = std::make_shared<Dictionary>();
  mLanguages.reset();
  mLanguage = {"", ""};
  mLanguageIndex = {-1, -1};
  mOldDictionary.clear();
  mReplacement.clear();
  localizationHasBeenSet = false;
  mMerging = false;
  loadFunction = nullptr;
  onLocalize = nullptr;
  controlScheme = nullptr;
}

// The language name is ignored, as one table holds them all. False also means that a load was
// already tried, not just that this one failed.
bool LocalizationCustom::LoadDictionary(const std::string&) {
  if (localizationHasBeenSet) return false;
  // Set before reading, so a missing or unreadable table is not loaded again on every lookup.
  localizationHasBeenSet = true;
  if (loadFunction) {
    const std::optional<std::string> bytes = loadFunction("Localization");
    return bytes && LoadTable(*bytes, false);
  }
  TextAsset* asset = Resources::Load<TextAsset>(kAssetPath);
  if (!asset) return false;
  const bool loaded = LoadTable(asset->bytes(), false);  // read in place, not copied
  // The bytes belong to the asset, so it can go only after LoadTable has copied the texts out.
  Resources::UnloadAsset(asset);
  return loaded;
}

namespace {
using Rows = std::vector<std::vector<std::string>>;

// The table's rows up to its end or its first empty row, the header first.
Rows ReadRows(std::string_view bytes) {
  LocalizationReader reader(bytes);
  Rows rows;
  while (auto row = reader.ReadRow()) {
    // An empty first row is kept as the header, which makes ReadTable refuse the table.
    if (row->empty() && !rows.empty()) break;
    rows.push_back(std::move(*row));
  }
  return rows;
}

// A table as a load that replaces the tables takes it.
struct Table {
  std::vector<std::string> header;  // the languages; empty when the table has none
  std::shared_ptr<LocalizationCustom::Dictionary> dictionary;
};

// The header's first cell is skipped and the rest name the languages. With header
// "KEY,English,French", the row "ok,Yes" gives {"Yes", no text}; cells beyond the last language
// are dropped.
Table ReadTable(std::string_view bytes) {
  Rows rows = ReadRows(bytes);
  Table table;
  if (rows.empty() || rows.front().size() < 2) return table;
  table.header.assign(rows.front().begin() + 1, rows.front().end());
  table.dictionary = std::make_shared<LocalizationCustom::Dictionary>();
  for (size_t r = 1; r < rows.size(); ++r) {
    std::vector<std::string>& cells = rows[r];
    if (cells.size() < 2 || cells[0].empty()) continue;
    LocalizationCustom::Texts texts(table.header.size());
    for (size_t i = 1; i < cells.size() && i <= texts.size(); ++i)
      texts[i - 1] = std::move(cells[i]);
    // A later row of the same key wins.
    auto [at, added] = table.dictionary->try_emplace(std::move(cells[0]), std::move(texts));
    // try_emplace leaves its arguments unmoved when the key exists, so texts is still whole here.
    if (!added) {
      Debug::LogWarning("Localization key '" + at->first + "' is already present");
      at->second = std::move(texts);
    }
  }
  return table;
}
}  // namespace

// Copies the table before a change while anything else shares it. Without this, a merge would
// alter the cached table and show up in later loads of the same bytes.
LocalizationCustom::Dictionary& LocalizationCustom::EditDictionary() {
  if (mDictionary.use_count() > 1) mDictionary = std::make_shared<Dictionary>(*mDictionary);
  return *mDictionary;
}

bool LocalizationCustom::LoadCSV(const std::optional<std::string>& bytes, bool merge) {
  return bytes && LoadTable(*bytes, merge);
}

bool LocalizationCustom::LoadTable(std::string_view bytes, bool merge) {
  // Every game's first text loads the same table: it is read once.
  static engine::ContentCache<Table> read;
  const Table& table = read.Get(bytes, ReadTable);
  if (table.header.empty()) return false;
  const std::vector<std::string>& header = table.header;

  // A slot without a language counts as not set up, which forces a replacing load that reads both
  // slots' languages from storage.
  if (mLanguage[0].empty() || mLanguage[1].empty()) localizationHasBeenSet = false;
  // Merging needs a table already in place and either the caller's merge flag or a load made from
  // inside onLocalize.
  const bool replacing =
      !localizationHasBeenSet || (!merge && !mMerging) || !mLanguages || mLanguages->empty();
  if (replacing) {
    mDictionary = table.dictionary;
    mLanguages = header;
    if (!localizationHasBeenSet) {
      for (Slot t : {Slot::Normal, Slot::Button}) {
        // With nothing stored, the table's first language is taken.
        mLanguage[Index(t)] = StoredLanguage(t, header[0]);
      }
      localizationHasBeenSet = true;
    }
    for (size_t i = 0; i < header.size(); ++i) {
      for (size_t s = 0; s < 2; ++s) {
        if (mLanguage[s] == header[i]) mLanguageIndex[s] = static_cast<int>(i);
      }
    }
  } else {
    for (const std::string& language : header) {
      if (HasLanguage(language)) continue;
      mLanguages->push_back(language);
      // Existing rows show their first language's text in the new column until the merged table
      // supplies one: adding French turns {"Yes"} into {"Yes", "Yes"}.
      for (auto& [key, texts] : EditDictionary())
        texts.push_back(texts.empty() ? std::nullopt : texts[0]);
    }
    // Built after the new languages are appended, so every header name has a column; AddRow relies
    // on that and does not check its find.
    std::map<std::string, int, std::less<>> columns;
    for (size_t i = 0; i < mLanguages->size(); ++i) columns[(*mLanguages)[i]] = static_cast<int>(i);
    const Rows rows = ReadRows(bytes);  // merges are rare: not kept
    for (size_t r = 1; r < rows.size(); ++r) AddRow(rows[r], header, columns);
  }

  // The flag stops a load made inside the callback from calling it again without end.
  if (!mMerging && onLocalize) {
    mMerging = true;
    onLocalize();
    mMerging = false;
  }
  return true;
}

bool LocalizationCustom::LoadCSV(const TextAsset* asset, bool merge) {
  return LoadCSV(asset ? std::optional<std::string>(asset->bytes()) : std::nullopt, merge);
}

bool LocalizationCustom::LoadCSV(const std::optional<std::string>& bytes, const TextAsset*,
                                 bool merge) {
  return LoadCSV(bytes, merge);
}

// Writes a merged row by language name, not by position. With languages {English, French}, header
// "KEY,French" and row "ok,Oui", only column 1 changes and the English text stays. A new key gets
// no text in the columns the row does not cover.
void LocalizationCustom::AddRow(const std::vector<std::string>& cells,
                                const std::vector<std::string>& header,
                                const std::map<std::string, int, std::less<>>& columns) {
  if (cells.size() < 2 || cells[0].empty()) return;
  Dictionary& dictionary = EditDictionary();
  Texts& texts = dictionary[cells[0]];
  texts.resize(mLanguages->size());
  for (size_t i = 0; i < header.size() && i + 1 < cells.size(); ++i) {
    texts[static_cast<size_t>(columns.find(header[i])->second)] = cells[i + 1];
  }
}

bool LocalizationCustom::HasLanguage(std::string_view language) {
  if (!mLanguages) return false;
  return std::find(mLanguages->begin(), mLanguages->end(), language) != mLanguages->end();
}

// The callback goes first, so widgets that handle OnLocalize see whatever it changed.
void LocalizationCustom::Notify() {
  if (onLocalize) onLocalize();
  static const engine::MessageName kOnLocalize("OnLocalize");
  for (engine::ui::UiRoot* root : engine::ui::UiRoot::All()) {
    root->gameObject()->BroadcastMessage(kOnLocalize);
  }
}

bool LocalizationCustom::SelectLanguage(const std::string& language, LocalizeType type) {
  const size_t s = Index(type);
  // Cleared before the checks, so after a failed selection Text finds the column again from the
  // slot's name.
  mLanguageIndex[s] = -1;
  if (mDictionary->empty() || !mLanguages) return false;
  auto it = std::find(mLanguages->begin(), mLanguages->end(), language);
  if (it == mLanguages->end()) return false;
  // Choosing a language from the table drops the older key-text dictionary for both slots.
  mOldDictionary.clear();
  mLanguageIndex[s] = static_cast<int>(it - mLanguages->begin());
  mLanguage[s] = language;
  StoreLanguage(type, language);
  // Last, because listeners may look up texts at once and need the new column and name.
  Notify();
  return true;
}

// True means there are texts to show: the language was selected, or the older dictionary still
// holds some. An empty name drops the table and the stored choice. A named language whose table
// cannot be loaded returns false before the older dictionary is considered.
bool LocalizationCustom::LoadAndSelect(const std::string& language, LocalizeType type) {
  if (!language.empty()) {
    if (mDictionary->empty() && !LoadDictionary(language)) return false;
    if (SelectLanguage(language, type)) return true;
  }
  if (!mOldDictionary.empty()) return true;
  // A name the table lacks keeps the tables; only an empty name drops them.
  if (!language.empty() && !mDictionary->empty()) return false;
  mOldDictionary.clear();
  mDictionary = std::make_shared<Dictionary>();
  if (language.empty()) platform::PlayerPrefs::DeleteKey(PrefKey(type));
  return false;
}

std::string LocalizationCustom::GetLanguage(LocalizeType type) {
  if (mLanguage[Index(type)].empty()) {
    // A copy: reading the table may rewrite the slot's language.
    const std::string language = StoredLanguage(type, "English");
    // Filled before the load, so a listener that asks for the language during it does not start
    // the load over.
    mLanguage[Index(type)] = language;
    LoadAndSelect(language, type);
  }
  return mLanguage[Index(type)];
}

void LocalizationCustom::SetLanguage(const std::string& language, LocalizeType type) {
  const size_t s = Index(type);
  if (mLanguage[s] == language) return;
  const std::string name = language;  // the caller may pass a slot's own language
  const std::string previous = mLanguage[s];
  mLanguage[s] = name;
  // Restoring is only for a name that a known language list lacks. An empty name is a request to
  // drop the tables, and without a list the name cannot be judged.
  if (LoadAndSelect(name, type) || name.empty() || !mLanguages || HasLanguage(name)) return;
  // Not in the table: the slot keeps the language it had.
  Debug::LogWarning("Language not found: " + name);
  if (!previous.empty()) {
    // SelectLanguage left the column at -1, so the next Text finds it from the restored name.
    mLanguage[s] = previous;
  } else if (mLanguage[s] == name) {
    // The load may have put the stored language in the slot by now; that one is kept, and only the
    // unknown name is cleared.
    mLanguage[s].clear();
  }
}

// Tries replacements, then the table, then the older dictionary, first for the control scheme's
// variant of the key and then for the key itself. The result is a reference: the next lookup of an
// unknown key overwrites a returned fallback, and a table change can end the others, so callers
// that keep a text must copy it.
const std::string& LocalizationCustom::Text(std::string_view key, LocalizeType type) {
  // What the tables do not hold: empty, or the key itself. Reused, so a
  // lookup allocates nothing once the longest key has been seen.
  static const std::string kEmpty;
  static std::string fallback;
  static std::string variant;
  const size_t s = Index(type);
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(type, "English"));
  if (!mLanguages || mLanguages->empty()) {
    Debug::LogError("No localization data present");
    return kEmpty;
  }
  const std::string language = GetLanguage(type);
  // A reference into the slot, so a column found here serves later lookups too.
  int& column = mLanguageIndex[s];
  if (column == -1) {
    auto it = std::find(mLanguages->begin(), mLanguages->end(), language);
    if (it != mLanguages->end()) column = static_cast<int>(it - mLanguages->begin());
  }
  if (column == -1) {
    // Both the column and the slot's name move to the first language, so the warning is not
    // repeated on each lookup. The stored choice is not touched.
    column = 0;
    mLanguage[s] = (*mLanguages)[0];
    Debug::LogWarning("Language not found: " + language);
  }
  auto text = [](const std::optional<std::string>& cell) -> const std::string& {
    return cell ? *cell : kEmpty;
  };

  const ControlScheme scheme = controlScheme ? controlScheme() : ControlScheme::Touch;
  if (scheme != ControlScheme::Mouse) {
    // With touch, "Start" first looks for "Start Mobile". No controlScheme function means touch,
    // and the mouse uses the plain key alone.
    variant.assign(key).append(scheme == ControlScheme::Touch ? " Mobile" : " Controller");
    if (auto r = mReplacement.find(variant); r != mReplacement.end()) return r->second;
    // A variant row too short for the column is passed over in favour of the plain key.
    if (auto d = mDictionary->find(variant);
        d != mDictionary->end() && column < static_cast<int>(d->second.size())) {
      return text(d->second[static_cast<size_t>(column)]);
    }
    if (auto o = mOldDictionary.find(variant); o != mOldDictionary.end()) return o->second;
  }
  if (auto r = mReplacement.find(key); r != mReplacement.end()) return r->second;
  if (auto d = mDictionary->find(key); d != mDictionary->end()) {
    const Texts& texts = d->second;
    if (texts.empty()) return kEmpty;
    const size_t c = static_cast<size_t>(column);
    // Only a row too short for the column falls back to the first language; a cell without text
    // gives an empty string.
    return text(c < texts.size() ? texts[c] : texts[0]);
  }
  if (auto o = mOldDictionary.find(key); o != mOldDictionary.end()) return o->second;
  fallback.assign(key);
  return fallback;
}

// Fills numbered placeholders from values: "{0} of {1} {{x}}" with "3" and "10" gives "3 of 10
// {x}". Inserted values are not scanned again, so braces inside them stay.
std::string LocalizationCustom::Format(std::string_view key, LocalizeType type,
                                       const std::vector<std::string>& values) {
  const std::string pattern = Get(key, type);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if ((ch == '{' || ch == '}') && i + 1 < pattern.size() && pattern[i + 1] == ch) {
      out += ch;
      ++i;
      continue;
    }
    if (ch == '{') {
      const size_t close = pattern.find('}', i);
      const std::string n = close == std::string::npos ? "" : pattern.substr(i + 1, close - i - 1);
      // Digits only, and a number that fits; any other placeholder stays as written.
      size_t index = 0;
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
      // The number must fill the whole placeholder, so "{1a}" and "{ 0}" are copied as written, as
      // is a brace that is never closed.
      if (!n.empty() && ec == std::errc() && end == n.data() + n.size()) {
        // A number past the end of values removes the placeholder and inserts nothing.
        if (index < values.size()) out += values[index];
        i = close;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

// Counts a key as present if it or its " Mobile" variant has a row, whatever the control scheme,
// even when the current language's cell has no text. Replacements are not consulted.
bool LocalizationCustom::Exists(std::string_view key, LocalizeType type) {
  if (!localizationHasBeenSet) SetLanguage(StoredLanguage(type, "English"), type);
  const std::string mobile = std::string(key) + " Mobile";
  return mDictionary->count(mobile) || mOldDictionary.count(mobile) || mDictionary->count(key) ||
         mOldDictionary.count(key);
}

// A replacement beats the table in both slots and in every language, and survives a language
// change. Empty text removes it, so a replacement cannot blank a key.
void LocalizationCustom::ReplaceKey(const std::string& key, const std::string& text) {
  if (text.empty()) {
    mReplacement.erase(key);
  } else {
    mReplacement[key] = text;
  }
}

// Installs a single-language dictionary of the older form. It marks the state as set, so lookups
// do not load the table, and makes this language the only known one. An existing table stays in
// place and Text still searches it first.
void LocalizationCustom::Set(const std::string& language, const OldDictionary& dictionary,
                             LocalizeType type) {
  mLanguage[Index(type)] = language;
  StoreLanguage(type, language);
  mOldDictionary = dictionary;
  localizationHasBeenSet = true;
  mLanguageIndex[Index(type)] = -1;
  mLanguages = std::vector<std::string>{language};
  Notify();
}

void LocalizationCustom::Set(const std::string& language, std::string_view bytes,
                             LocalizeType type) {
  Set(language, ReadKeyTextLines(bytes), type);
}

void LocalizationCustom::Load(const TextAsset* asset, LocalizeType type) {
  // The asset's name serves as the language name; a null asset changes nothing.
  if (asset) Set(asset->name(), asset->bytes(), type);
}

const LocalizationCustom::Dictionary& LocalizationCustom::dictionary() {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(Slot::Normal, "English"));
  return *mDictionary;
}

// No dictionary clears the flag, so the next lookup loads the table again; an empty one counts as
// set. The language list is not changed, so the given rows must follow its column order.
void LocalizationCustom::set_dictionary(std::optional<Dictionary> d) {
  localizationHasBeenSet = d.has_value();
  mDictionary = std::make_shared<Dictionary>(d ? std::move(*d) : Dictionary{});
}

// Stays without a value when no table could be loaded, so callers must check before using the
// list.
const std::optional<std::vector<std::string>>& LocalizationCustom::knownLanguages() {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage(Slot::Normal, "English"));
  return mLanguages;
}
