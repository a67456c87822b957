// JSON text mapped onto a record with every kind of member the mapping takes.

#include "platform/json_map.h"
#include "fuzz/fuzz_support.h"

namespace {

// Sits in Record both directly and in a vector, so objects inside objects and arrays are reached.
struct Item {
  int id = 0;
  std::string name;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("id", &Item::id),
                                platform::Member("name", &Item::name));
  }
};

struct Record {
  bool flag = false;
  // A number such as 300 is valid JSON but does not fit here, though it fits `count`.
  int8_t small = 0;
  int count = 0;
  int64_t big = 0;
  uint32_t unsignedCount = 0;
  float ratio = 0;
  double exact = 0;
  std::string text;
  std::optional<int> maybe;
  std::vector<int> numbers;
  std::vector<Item> items;
  Item item;
  // An optional around a vector can tell an absent list from an empty one.
  std::optional<std::vector<std::string>> names;
  static constexpr auto Members() {
    return platform::MemberList(
        platform::Member("flag", &Record::flag), platform::Member("small", &Record::small),
        platform::Member("count", &Record::count), platform::Member("big", &Record::big),
        platform::Member("unsignedCount", &Record::unsignedCount),
        platform::Member("ratio", &Record::ratio), platform::Member("exact", &Record::exact),
        platform::Member("text", &Record::text), platform::Member("maybe", &Record::maybe),
        platform::Member("numbers", &Record::numbers), platform::Member("items", &Record::items),
        platform::Member("item", &Record::item), platform::Member("names", &Record::names));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  // A record that could be read is written out and read again, so ToJson meets values FromJson let
  // through. The two records are not compared.
  if (auto record = platform::FromJson<Record>(fuzz::Text(data, size), &error))
    (void)platform::FromJson<Record>(platform::ToJson(*record));
  return 0;
}
