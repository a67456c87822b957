#include "social/stamp_shop_window.h"

#include <charconv>

#include "framework/reset_static.h"

namespace {
struct Cache {
  std::shared_ptr<StampShopWindow::StampShopJson> data;
};
}  // namespace

std::shared_ptr<StampShopWindow::StampShopJson>& StampShopWindow::StampShopData() {
  return ResetStatic<Cache>().data;
}

std::optional<StampShopWindow::StampDto> StampShopWindow::GetStampDto(int id) {
  if (const auto& cache = StampShopData())
    for (const auto& s : cache->stampList)
      if (s && s->id == id) return *s;
  return std::nullopt;
}

std::vector<StampShopWindow::StampDto> StampShopWindow::GetStampDto(const std::vector<int>& ids) {
  std::vector<StampDto> out;
  if (const auto& cache = StampShopData())
    for (int id : ids)
      for (const auto& s : cache->stampList)
        if (s && s->id == id) out.push_back(*s);
  return out;
}

std::vector<StampShopWindow::StampDto> StampShopWindow::GetDefaultStampDto() {
  std::vector<StampDto> out;
  if (const auto& cache = StampShopData())
    for (const auto& s : cache->stampList)
      if (s && s->isDefault != 0) out.push_back(*s);
  return out;
}

std::optional<StampShopWindow::StampShopDto> StampShopWindow::GetStampShopDto(int id) {
  if (const auto& cache = StampShopData())
    for (const auto& row : cache->stampShopList)
      if (row && row->id == id) return *row;
  return std::nullopt;
}

std::vector<int> StampShopWindow::ConvertToIntList(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && ptr == last && first != last) out.push_back(value);
    start = end + 1;
  }
  return out;
}
