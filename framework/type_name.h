#pragma once
// Names of C++ types as the game prints them: "Velkor.JsonManager" in full,
// "JsonManager" simple.

#include <string>
#include <typeinfo>

namespace framework_detail {
std::string Demangle(const std::type_info& type);
// "A::B::C" -> "A.B.C"; template arguments are kept as they are.
std::string DottedName(const std::string& cppName);
std::string SimpleName(const std::string& cppName);
}  // namespace framework_detail

template <class T>
std::string FullTypeName() {
  return framework_detail::DottedName(framework_detail::Demangle(typeid(T)));
}

template <class T>
std::string TypeName() {
  return framework_detail::SimpleName(framework_detail::Demangle(typeid(T)));
}
