#pragma once
// By-name messages. A component class lists the methods that may be called
// by name in one static table, chained to its base class's table:
//
//   const engine::MethodTable* GetMethods() const override {
//     static const engine::MethodTable table(Behaviour::GetMethods(), {
//         engine::Method("OnClick", &MyWindow::OnClick),
//         engine::Method("SetTitle", &MyWindow::SetTitle),  // takes a std::string
//     });
//     return &table;
//   }
//
// A method takes no argument, an engine::Value, or one bool, int, float or text.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/value.h"

namespace engine {

class Component;

// An interned method name: a send looks it up by number, not by text.
class MessageName {
 public:
  MessageName() = default;
  MessageName(std::string_view name);                                            // NOLINT
  MessageName(const char* name) : MessageName(std::string_view(name)) {}         // NOLINT
  MessageName(const std::string& name) : MessageName(std::string_view(name)) {}  // NOLINT
  uint32_t id() const { return id_; }
  const std::string& text() const;
  bool operator==(const MessageName& o) const { return id_ == o.id_; }

 private:
  uint32_t id_ = 0;  // 0 is the empty name
};

using MessageHandler = std::function<void(Component&, const Value&)>;

struct Method {
  MessageName name;
  MessageHandler handler;

  template <class T>
  Method(std::string_view n, void (T::*fn)())
      : name(n), handler([fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }) {}

  template <class T>
  Method(std::string_view n, void (T::*fn)(const Value&))
      : name(n), handler([fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v); }) {}

  template <class T, class A>
  requires(!std::is_same_v<std::decay_t<A>, Value>) Method(std::string_view n, void (T::*fn)(A))
      : name(n), handler([fn](Component& c, const Value& v) {
          (static_cast<T&>(c).*fn)(v.As<std::decay_t<A>>());
        }) {}
};

class MethodTable {
 public:
  MethodTable(const MethodTable* base, std::initializer_list<Method> methods);
  const MessageHandler* Find(const MessageName& name) const;

 private:
  std::unordered_map<uint32_t, MessageHandler> handlers_;
};

}  // namespace engine
