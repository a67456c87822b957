/*
 * Fetches the news, shows it as rows and opens single items, with two server requests behind it:
 * the list and the read report. A list reply goes through ShowList, which sorts a copy, gets rows
 * from RowAt and decides whether the window opens. A row's click returns through ClickItem and
 * ends in OpenDetail, after a report if the item was unread. _connect and _currentNewsItem shut
 * out a second fetch or click while one is pending, so every way out of a request has to clear its
 * guard.
 */
#include "shell/news_manager.h"

#include <algorithm>

#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/link_opener.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {

struct Statics {
  bool initializeOpen = false;
};

// Japanese is the only language with its own text; all others get the English fields.
bool Japanese() {
  return LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
}

// Every backslash followed by n becomes a line break.
std::string LineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound check lets a lone backslash at the end through unchanged. For the four characters
    // a, \, n, b the result is a, line break, b.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// ---- NewsItem

bool NewsItem::Initialize(const NewsManager::NewsDto& dto) {
  // The row keeps its own copy, since the list it came from is gone by the time the player clicks.
  newsDto = dto;
  if (auto* label = _titleLabel.get()) label->set_text(NewsManager::Title(dto));
  // Any value other than 1 counts as unread. ShowList uses the result to decide whether the first
  // fetch opens the window.
  const bool read = dto.isRead == 1;
  if (auto* o = _readObject.get()) o->SetActive(read);
  if (auto* o = _unreadObject.get()) o->SetActive(!read);
  return read;
}

void NewsItem::Click() {
  if (NewsManager* manager = _newsManager.get()) manager->ClickItem(this);
}

// Points the clone at its own label and marks; otherwise filling a clone would change the
// template's. _newsManager is not mapped, because the rows share one manager outside the template.
void NewsItem::OnCloned(const engine::CloneMap& map) {
  _titleLabel = map.Map(_titleLabel);
  _readObject = map.Map(_readObject);
  _unreadObject = map.Map(_unreadObject);
}

const engine::MethodTable* NewsItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &NewsItem::Click)});
  return &table;
}

// ---- NewsManager

bool& NewsManager::InitializeOpen() {
  // Returned by reference, so callers set the flag by assigning to the call.
  return ResetStatic<Statics>().initializeOpen;
}

bool NewsManager::IsAlwaysOpen() {
  SaveData* owner = SaveData::instance();
  return owner && owner->data.alwaysOpenNews == 1;
}

void NewsManager::set_IsAlwaysOpen(bool on) {
  // Without a record the choice is dropped. With one, only the value in memory changes here.
  if (SaveData* owner = SaveData::instance()) owner->data.alwaysOpenNews = on ? 1 : 0;
}

void NewsManager::Sort(std::vector<NewsDto>& items) {
  // Items (id 3, sort 5), (id 7, sort 5) and (id 1, sort 9) come out as 1, 7, 3. Items equal in
  // both keep the order received.
  std::stable_sort(items.begin(), items.end(), [](const NewsDto& a, const NewsDto& b) {
    return a.sort != b.sort ? a.sort > b.sort : a.id > b.id;
  });
}

std::string NewsManager::Title(const NewsDto& dto) {
  return Japanese() ? dto.titleJp : dto.titleEn;
}

std::string NewsManager::Text(const NewsDto& dto) {
  return LineBreaks(Japanese() ? dto.textJp : dto.textEn);
}

void NewsManager::Open() {
  if (_connect) return;
  _connect = true;
  // The reply may arrive after this object is destroyed. The callbacks therefore hold a Ref and do
  // nothing once it is empty.
  engine::Ref<NewsManager> self(this);
  JsonManager::Create(
      URL::GetNews(),
      [self](JsonOperation& op) {
        if (NewsManager* m = self.get()) m->GetNewsSuccess(op);
      },
      [self](JsonOperation& op) {
        if (NewsManager* m = self.get()) m->GetNewsFailure(op);
      },
      nullptr, {NewsDeviceId, Global::deviceId})
      ->Start();
}

void NewsManager::GetNewsFailure(JsonOperation&) {
  _connect = false;
  // A failed first fetch also uses up the quiet opening: the next successful one opens the list
  // even if everything is read.
  InitializeOpen() = true;
}

void NewsManager::GetNewsSuccess(JsonOperation& op) {
  _connect = false;
  std::shared_ptr<NewsJson> reply = op.GetJson<NewsJson>();
  // A reply that yields no record is treated as an empty list, so the no-news object appears.
  ShowList(reply ? reply->news : std::vector<NewsDto>{});
}

NewsItem* NewsManager::RowAt(size_t index) {
  // A slot whose row has been destroyed is filled again at the same index, which keeps the list
  // without gaps. Null is returned only when a new row is needed and there is no template.
  if (index < _newsItemList.size() && _newsItemList[index]) return _newsItemList[index].get();
  NewsItem* base = _newsItembase.get();
  if (!base) return nullptr;
  engine::GameObject* clone = engine::Instantiate(base->gameObject(), base->transform().parent());
  clone->transform().set_localPosition(base->transform().localPosition());
  auto* row = clone->GetComponent<NewsItem>();
  if (index < _newsItemList.size())
    _newsItemList[index] = row;
  else
    _newsItemList.push_back(row);
  return row;
}

void NewsManager::ShowList(const std::vector<NewsDto>& received) {
  size_t used = 0;
  bool allRead = true;
  if (!received.empty()) {
    // The template is active while rows are cloned from it and hidden again after the loop, so it
    // does not stand in the list as an extra row.
    if (auto* base = _newsItembase.get()) base->gameObject()->SetActive(true);
    std::vector<NewsDto> items = received;
    Sort(items);
    for (const NewsDto& dto : items) {
      NewsItem* row = RowAt(used);
      // Without a row the remaining items are left out, and used counts only those shown.
      if (!row) break;
      if (!row->Initialize(dto)) allRead = false;
      row->gameObject()->SetActive(true);
      ++used;
    }
    if (auto* base = _newsItembase.get()) base->gameObject()->SetActive(false);
  }
  // Rows left from a longer list are hidden and kept for reuse: after three items and then one,
  // rows 1 and 2 go dark.
  for (size_t i = used; i < _newsItemList.size(); ++i)
    if (NewsItem* row = _newsItemList[i].get()) row->gameObject()->SetActive(false);
  if (auto* o = _noNewsObject.get()) o->SetActive(used == 0);
  // Runs after the rows are switched on or off, so the layout is made from the final set.
  if (auto* grid = _uiGrid.get()) grid->Reposition();
  // The mark is the inverse of the setting: shown for alwaysOpenNews 0, hidden for 1.
  if (auto* o = _checkMarkObject.get()) o->SetActive(!IsAlwaysOpen());
  // The flag must be read before it is set below, or the first fetch would open the window every
  // time.
  if (InitializeOpen() || !allRead || IsAlwaysOpen())
    if (MessageWindow* w = _listWindow.get()) w->openFlag(true);
  InitializeOpen() = true;
}

void NewsManager::ClickItem(NewsItem* item) {
  // _currentNewsItem is both the item being opened and the lock, so clicks on other rows are
  // ignored too until it is cleared.
  if (_currentNewsItem || !item || !item->newsDto) return;
  _currentNewsItem = item;
  if (item->newsDto->isRead == 1) {
    OpenDetail();
    return;
  }
  engine::Ref<NewsManager> self(this);
  engine::Ref<NewsItem> row(item);
  JsonManager::Create(
      URL::SetRead(),
      [self, row](JsonOperation&) {
        NewsManager* m = self.get();
        NewsItem* r = row.get();
        if (!m) return;
        // If the row has gone while the report was under way, there is nothing to show, but the
        // lock must still be released.
        if (!r || !r->newsDto) {
          m->_currentNewsItem = nullptr;
          return;
        }
        // Marked only after the server has accepted the report. On failure the row stays unread
        // and can be clicked again.
        r->newsDto->isRead = 1;
        r->Initialize(*r->newsDto);
        m->OpenDetail();
      },
      [self](JsonOperation&) {
        if (NewsManager* m = self.get()) m->_currentNewsItem = nullptr;
      },
      nullptr, {NewsDeviceId, Global::deviceId, NewsMstId, std::to_string(item->newsDto->id)})
      ->Start();
}

void NewsManager::OpenDetail() {
  NewsItem* row = _currentNewsItem.get();
  if (!row || !row->newsDto) {
    _currentNewsItem = nullptr;
    return;
  }
  const NewsDto& dto = *row->newsDto;
  if (auto* label = _titleLabel.get()) label->set_text(Title(dto));
  if (auto* label = _textLabel.get()) label->set_text(Text(dto));
  // Strictly newer: with version code 45, an item for 45 hides the button and one for 46 shows it.
  if (auto* o = _updateButton.get()) o->SetActive(dto.updateVer > kVersionCode);
  bool shown = false;
  for (size_t i = 0; i < _imageObjects.size(); ++i) {
    engine::GameObject* picture = _imageObjects[i].get();
    if (!picture) continue;
    // imageId counts from 1 and 0 means no picture, so 2 selects index 1. An id beyond the list
    // matches nothing and leaves the default image.
    const bool show = dto.imageId > 0 && i == size_t(dto.imageId - 1);
    picture->SetActive(show);
    shown = shown || show;
  }
  if (auto* o = _defaultImage.get()) o->SetActive(!shown);
  if (MessageWindow* w = _detailWindow.get()) w->openFlag(true);
  _currentNewsItem = nullptr;
}

void NewsManager::ClickCheckBox() {
  set_IsAlwaysOpen(!IsAlwaysOpen());
  if (auto* o = _checkMarkObject.get()) o->SetActive(!IsAlwaysOpen());
}

void NewsManager::OpenStore() {
  if (auto opened = platform::LinkOpener::Open(URL::StoreURL()); !opened)
    Debug::LogWarning("store page: " + opened.error);
}

// Lists the methods that can be called by name. ClickItem is absent because NewsItem calls it
// directly.
const engine::MethodTable* NewsManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("Open", &NewsManager::Open),
                                   engine::Method("ClickCheckBox", &NewsManager::ClickCheckBox),
                                   engine::Method("OpenStore", &NewsManager::OpenStore),
                               });
  return &table;
}
