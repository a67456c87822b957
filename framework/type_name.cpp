#include "framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework_detail {

std::string Demangle(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

std::string DottedName(const std::string& cppName) {
  std::string out;
  int depth = 0;  // inside template arguments
  for (size_t i = 0; i < cppName.size(); ++i) {
    char c = cppName[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
      out += '.';
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

std::string SimpleName(const std::string& cppName) {
  std::string dotted = DottedName(cppName);
  int depth = 0;
  for (size_t i = dotted.size(); i-- > 0;) {
    char c = dotted[i];
    if (c == '>') ++depth;
    if (c == '<') --depth;
    if (depth == 0 && c == '.') return dotted.substr(i + 1);
  }
  return dotted;
}

}  // namespace framework_detail
