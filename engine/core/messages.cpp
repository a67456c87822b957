/*
 * Turns method names into small numbers and builds handler tables keyed by them. A table starts as
 * a copy of its base's entries, so one lookup covers the whole class chain.
 */
#include "engine/core/messages.h"

#include <deque>

namespace engine {
namespace {
// Looked up by string_view: a name already known costs no allocation.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Interner {
  std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> ids;
  // A deque keeps references given out by text() valid as names are added. Slot 0 is the empty
  // name, so the first real name gets id 1.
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
  if (auto it = in.ids.find(name); it != in.ids.end()) {
    id_ = it->second;
    return;
  }
  id_ = uint32_t(in.names.size());
  in.ids.emplace(std::string(name), id_);
  in.names.emplace_back(name);
}

const std::string& MessageName::text() const {
  return Names().names[id_];
}

MethodTable::MethodTable(const MethodTable* base, std::initializer_list<Method> methods) {
  if (base) handlers_ = base->handlers_;
  // Runs after the base's entries are copied, so a method with the same name replaces the
  // inherited one.
  for (const auto& m : methods) handlers_[m.name.id()] = m.handler;
}

const MessageHandler* MethodTable::Find(const MessageName& name) const {
  auto it = handlers_.find(name.id());
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace engine
