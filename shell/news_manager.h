#pragma once
// NewsManager: the operator's news. Open fetches the list, sorts it by
// priority and id (highest first), fills the rows (NewsItem) and opens the
// list window; a row's click reports the first read to the server and opens
// the detail with its picture and, for a newer app version, the update
// button. The first fetch of a run opens the list only when something is
// unread or the player wants the news every time.
//
//   newsManager->Open();  // the news button, or the login bonus at start

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "platform/members.h"
#include "shell/message_window.h"

class JsonOperation;
class NewsItem;

class NewsManager : public engine::Behaviour {
 public:
  // One news item as the server sends it.
  struct NewsDto {
    int id = 0;
    int active = 0;
    int sort = 0;
    std::string titleJp, titleEn, textJp, textEn;
    int imageId = 0;
    int updateVer = 0;
    int isRead = 0;
    static constexpr auto Members();
  };
  // Reply of "/News/GetNews".
  struct NewsJson {
    std::vector<NewsDto> news;
    static constexpr auto Members();
  };

  static constexpr const char* NewsDeviceId = "deviceId";
  static constexpr const char* NewsMstId = "mstId";
  // The app's own version code: newer items show the update button.
  static constexpr int kVersionCode = 45;

  // Set once the first list request of the run has ended.
  static bool& InitializeOpen();

  // ---- scene data
  engine::Ref<MessageWindow> _listWindow;
  engine::Ref<MessageWindow> _detailWindow;
  engine::Ref<engine::ui::Grid> _uiGrid;
  engine::Ref<NewsItem> _newsItembase;
  engine::Ref<engine::GameObject> _noNewsObject;
  engine::Ref<engine::GameObject> _checkMarkObject;
  engine::Ref<engine::ui::Label> _titleLabel;
  engine::Ref<engine::ui::Label> _textLabel;
  engine::Ref<engine::GameObject> _updateButton;
  engine::Ref<engine::GameObject> _defaultImage;
  std::vector<engine::Ref<engine::GameObject>> _imageObjects;

  // ---- working state
  bool _connect = false;
  std::vector<engine::Ref<NewsItem>> _newsItemList;
  engine::Ref<NewsItem> _currentNewsItem;

  // The player wants the list to open by itself every time (the record's
  // alwaysOpenNews is 1); false without a record.
  static bool IsAlwaysOpen();
  static void set_IsAlwaysOpen(bool on);

  // Fetches the list; ignored while a fetch is pending.
  void Open();
  // Opens the row's detail, reporting its first read first; ignored while a
  // report is pending. A failed report opens nothing.
  void ClickItem(NewsItem* item);
  void ClickCheckBox();
  void OpenStore();

  // The items in list order: `sort`, then `id`, both descending.
  static void Sort(std::vector<NewsDto>& items);
  // The title or body in the body-text language ("\\n" marks a break).
  static std::string Title(const NewsDto& dto);
  static std::string Text(const NewsDto& dto);

  const engine::MethodTable* GetMethods() const override;

 private:
  void GetNewsSuccess(JsonOperation& op);
  void GetNewsFailure(JsonOperation& op);
  void ShowList(const std::vector<NewsDto>& items);
  NewsItem* RowAt(size_t index);
  void OpenDetail();
};

class NewsItem : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<NewsManager> _newsManager;
  engine::Ref<engine::ui::Label> _titleLabel;
  engine::Ref<engine::GameObject> _readObject;
  engine::Ref<engine::GameObject> _unreadObject;

  // The item shown; none before Initialize.
  std::optional<NewsManager::NewsDto> newsDto;

  // Fills the row; true when the item is read.
  bool Initialize(const NewsManager::NewsDto& dto);
  void Click();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

constexpr auto NewsManager::NewsDto::Members() {
  using T = NewsDto;
  using platform::Member;
  return platform::MemberList(Member("id", &T::id), Member("active", &T::active),
                              Member("sort", &T::sort), Member("titleJp", &T::titleJp),
                              Member("titleEn", &T::titleEn), Member("textJp", &T::textJp),
                              Member("textEn", &T::textEn), Member("imageId", &T::imageId),
                              Member("updateVer", &T::updateVer), Member("isRead", &T::isRead));
}

constexpr auto NewsManager::NewsJson::Members() {
  return platform::MemberList(platform::Member("news", &NewsJson::news));
}
