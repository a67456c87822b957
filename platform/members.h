#pragma once
// A record lists its members once, by name, for every mapper that reads or
// writes it by member name (JSON replies, database rows):
//
//   struct ChangeCode {
//     std::string newDeviceChangeCode;
//     bool eof = false;
//     static constexpr auto Members() {
//       return platform::MemberList(
//           platform::Member("newDeviceChangeCode", &ChangeCode::newDeviceChangeCode),
//           platform::Member("eof", &ChangeCode::eof));
//     }
//   };

#include <tuple>
#include <utility>

namespace platform {

template <class R, class T>
struct MemberRef {
  using Record = R;
  using Type = T;
  const char* name;
  T R::*ptr;
};

template <class R, class T>
constexpr MemberRef<R, T> Member(const char* name, T R::*ptr) {
  return {name, ptr};
}

template <class... M>
constexpr std::tuple<M...> MemberList(M... members) {
  return std::tuple<M...>(members...);
}

template <class T>
concept MappedRecord = requires {
  T::Members();
};

// Calls fn(member) for every listed member of R, in order.
template <MappedRecord R, class Fn>
constexpr void ForEachMember(Fn&& fn) {
  std::apply([&](const auto&... m) { (fn(m), ...); }, R::Members());
}

// The same, stopping at the first member for which fn gives false.
template <MappedRecord R, class Fn>
constexpr bool AllMembers(Fn&& fn) {
  return std::apply([&](const auto&... m) { return (fn(m) && ...); }, R::Members());
}

}  // namespace platform
