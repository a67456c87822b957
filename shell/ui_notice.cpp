#include "shell/ui_notice.h"

#include <array>
#include <vector>

#include "framework/reset_static.h"
#include "platform/prefs.h"

namespace {

struct Statics {
  // Badges in creation order; destroyed ones stay until a walk meets them.
  std::vector<engine::Ref<UINotice>> _all;
};
std::vector<engine::Ref<UINotice>>& All() {
  return ResetStatic<Statics>()._all;
}

// The kinds' keys, made once: the achievements set theirs every frame.
const std::string& CachedKey(UINoticeType type) {
  static const auto keys = [] {
    std::array<std::string, UINotice::TypeNames.size()> k;
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = UINotice::PrefsKey(UINoticeType(i));
    return k;
  }();
  const auto i = std::size_t(type);
  return i < keys.size() ? keys[i] : keys[0];
}

void Store(UINoticeType type, int value) {
  platform::PlayerPrefs::SetInt(CachedKey(type), value);
  platform::PlayerPrefs::Save();
}

// Walks from the newest badge towards the oldest, dropping destroyed ones,
// and stops at the first that matches (returned; null when none does).
template <class Match>
UINotice* FindNewest(Match match) {
  auto& all = All();
  for (std::size_t i = all.size(); i-- > 0;) {
    if (!all[i]) {
      all.erase(all.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (match(*all[i])) return all[i].get();
  }
  return nullptr;
}

}  // namespace

std::string UINotice::PrefsKey(UINoticeType type) {
  return std::string(Key) + std::string(TypeNames.at(std::size_t(type)));
}

void UINotice::SetNotice(UINoticeType type, int count) {
  Store(type, count < 0 ? 0 : count);
  // The refresh runs after the walk, so its own SetNotice of All walks the
  // list afresh.
  if (UINotice* newest = FindNewest([type](const UINotice& b) { return b._uiNoticeType == type; }))
    newest->Refresh();
}

void UINotice::SetNoticeMinusOne(UINoticeType type) {
  SetNotice(type, GetNotice(type) - 1);
}

int UINotice::GetNotice(UINoticeType type) {
  return platform::PlayerPrefs::GetInt(CachedKey(type), 0);
}

int UINotice::CountAll() {
  int sum = 0;
  for (const auto& badge : All())
    if (badge && badge->_countValue > 0 && badge->_allCount) sum += badge->_countValue;
  return sum;
}

void UINotice::NoticeStatus(int value) {
  Store(_uiNoticeType, value);
}

void UINotice::Count(int value) {
  _countValue = value;
  if (_flag) _flag->gameObject()->SetActive(value > 0);
  if (_count) _count->set_text(std::to_string(value));
}

void UINotice::Refresh() {
  Count(GetNotice(_uiNoticeType));
  if (_animator) {
    const std::string state = _animator->GetCurrentAnimatorStateInfo(0).name;
    if (!state.empty()) _animator->Play(state, 0, 0);
    _animator->speed = _countValue > 0 ? 1.0f : 0.0f;
  }
  if (_uiNoticeType != UINoticeType::All) SetNotice(UINoticeType::All, CountAll());
}

void UINotice::Awake() {
  if (!FindNewest([this](const UINotice& b) { return &b == this; })) All().emplace_back(this);
}
