#pragma once
// Maps JSON text onto records by member name (members listed once, see
// platform/members.h). Reading a text:
//   - it must be one JSON object, else it fails;
//   - a missing member, or one that is null, keeps its default;
//   - a key the record lacks is skipped;
//   - a member of the wrong type fails the whole read (an integer member
//     takes only a whole number in its range, not 1.0, a bool member only true or false, a
//     text member only a text).
// Members may be bool, any integer or floating type, std::string, nested
// records, std::vector and std::optional of those.
//
//   std::optional<ChangeCode> reply = platform::FromJson<ChangeCode>(body);

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/members.h"

namespace platform {
namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

void Fail(std::string* error, const std::string& path, const char* expected);

template <class T>
bool Read(const nlohmann::json& j, T& out, const std::string& path, std::string* error);

template <class T>
bool ReadInteger(const nlohmann::json& j, T& out, const std::string& path, std::string* error) {
  if (j.is_number_unsigned()) {
    if (auto u = j.get<uint64_t>(); std::in_range<T>(u)) return out = static_cast<T>(u), true;
  } else if (j.is_number_integer()) {
    if (auto i = j.get<int64_t>(); std::in_range<T>(i)) return out = static_cast<T>(i), true;
  }
  Fail(error, path, "a whole number in range");
  return false;
}

template <MappedRecord R>
bool ReadRecord(const nlohmann::json& j, R& out, const std::string& path, std::string* error) {
  if (!j.is_object()) {
    Fail(error, path, "an object");
    return false;
  }
  return AllMembers<R>([&](const auto& m) {
    auto it = j.find(m.name);
    if (it == j.end() || it->is_null()) return true;
    return Read(*it, out.*(m.ptr), path.empty() ? m.name : path + "." + m.name, error);
  });
}

template <class T>
bool Read(const nlohmann::json& j, T& out, const std::string& path, std::string* error) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return Fail(error, path, "true or false"), false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(j, out, path, error);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return Fail(error, path, "a number"), false;
    out = static_cast<T>(j.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return Fail(error, path, "a text"), false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!Read(j, value, path, error)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return Fail(error, path, "an array"), false;
    T items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!Read(j[i], items[i], path + "[" + std::to_string(i) + "]", error)) return false;
    out = std::move(items);
    return true;
  } else {
    static_assert(MappedRecord<T>, "a JSON member must be a value, a list or a record");
    return ReadRecord(j, out, path, error);
  }
}

template <class T>
nlohmann::ordered_json Write(const T& v) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (IsOptional<T>::value) {
    return v ? Write(*v) : nlohmann::ordered_json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const auto& e : v) a.push_back(Write(e));
    return a;
  } else {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    ForEachMember<T>([&](const auto& m) { o[m.name] = Write(v.*(m.ptr)); });
    return o;
  }
}

}  // namespace json_detail

// The record read from the text; nothing when the text is not one object or
// a member has the wrong type (`error`, when given, then says which).
template <MappedRecord T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  T record{};
  if (!json_detail::ReadRecord(doc, record, "", error)) return std::nullopt;
  return record;
}

// The record as one JSON object, its members in listed order.
template <MappedRecord T>
std::string ToJson(const T& record) {
  return json_detail::Write(record).dump(-1, ' ', false,
                                         nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
