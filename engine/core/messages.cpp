#include "engine/core/messages.h"

#include <deque>

namespace engine {
namespace {
struct Interner {
  std::unordered_map<std::string, uint32_t> ids;
  std::deque<std::string> names{std::string()};
};
Interner& Names() {
  static Interner i;
  return i;
}
}  // namespace

MessageName::MessageName(std::string_view name) {
  if (name.empty()) return;
  auto& in = Names();
  auto [it, added] = in.ids.try_emplace(std::string(name), uint32_t(in.names.size()));
  if (added) in.names.emplace_back(name);
  id_ = it->second;
}

const std::string& MessageName::text() const {
  return Names().names[id_];
}

MethodTable::MethodTable(const MethodTable* base, std::initializer_list<Method> methods) {
  if (base) handlers_ = base->handlers_;
  for (const auto& m : methods) handlers_[m.name.id()] = m.handler;
}

const MessageHandler* MethodTable::Find(const MessageName& name) const {
  auto it = handlers_.find(name.id());
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace engine
