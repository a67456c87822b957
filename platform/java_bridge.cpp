#include "platform/java_bridge.h"

#include <deque>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"

namespace platform::java {
namespace {
// The target is kept by name and looked up at delivery, so it may be created or destroyed after
// the send.
struct Pending {
  int frame;
  std::string object;
  engine::MessageName method;
  std::string text;
};
struct State {
  std::map<std::string, std::unique_ptr<StandIn>, std::less<>> classes;
  std::deque<Pending> pending;
};
State& Bridge() {
  return engine::ServiceState<State>();
}

// Entries are appended with the current frame, so the oldest is in front and checking it is
// enough. A text sent in frame 7 stays queued during frame 7 and goes out in frame 8.
void Deliver() {
  auto& queue = Bridge().pending;
  // Only what was sent before this frame; a reply sent now waits a frame.
  while (!queue.empty() && queue.front().frame < engine::Time::frameCount) {
    // Taken off the queue before the receiver runs, so the receiver may send again: the new entry
    // carries this frame's number and stops the loop.
    Pending p = std::move(queue.front());
    queue.pop_front();
    if (engine::GameObject* target = engine::GameObject::Find(p.object))
      target->SendMessage(p.method, engine::Value(p.text));
  }
}
const engine::FrameSlot kSlot(engine::Slot::JavaDeliveries, &Deliver,
                              &engine::ResetServiceState<State>);

std::string Missing(std::string_view kind, std::string_view cls, std::string_view member) {
  return std::string(kind) + ": " + std::string(cls) + "." + std::string(member);
}
}  // namespace

// get_if gives null for another kind instead of throwing. Nothing is converted: a stored true
// reads as 0 here.
int32_t Value::AsInt() const {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  return 0;
}
bool Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return false;
}
std::string Value::AsString() const {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return "";
}

StandIn& StandIn::Static(std::string method, Handler fn) {
  statics_.insert_or_assign(std::move(method), std::move(fn));
  return *this;
}
StandIn& StandIn::Returns(std::string method, Value value) {
  return Static(std::move(method), [value](const Args&) { return CallResult{true, value, {}}; });
}
StandIn& StandIn::Instance(std::string method, InstanceHandler fn) {
  instance_.insert_or_assign(std::move(method), std::move(fn));
  return *this;
}
StandIn& StandIn::StaticInt(std::string field, int32_t value) {
  staticInts_.insert_or_assign(std::move(field), value);
  return *this;
}
StandIn& StandIn::Constructible(bool on) {
  constructible_ = on;
  return *this;
}
std::vector<CallRecord> StandIn::CallsOf(std::string_view method) const {
  std::vector<CallRecord> out;
  for (const auto& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

StandIn& Registry::Register(std::string name) {
  auto standIn = std::make_unique<StandIn>(name);
  StandIn& ref = *standIn;
  Bridge().classes.insert_or_assign(std::move(name), std::move(standIn));
  return ref;
}
void Registry::Unregister(std::string_view name) {
  if (auto it = Bridge().classes.find(name); it != Bridge().classes.end())
    Bridge().classes.erase(it);
}
StandIn* Registry::Find(std::string_view name) {
  auto it = Bridge().classes.find(name);
  return it == Bridge().classes.end() ? nullptr : it->second.get();
}
void Registry::Clear() {
  Bridge().classes.clear();
}

std::optional<JavaClass> JavaClass::Bind(std::string_view name) {
  if (!Registry::Find(name)) return std::nullopt;
  return JavaClass(std::string(name));
}

CallResult JavaClass::CallStatic(std::string_view method, const Args& args) const {
  StandIn* cls = Registry::Find(name_);
  if (!cls) return CallResult::Fail(Missing("NoClassDefFoundError", name_, method));
  // Recorded before the method is looked up, so calls to unknown methods appear in the log too.
  cls->calls_.push_back({0, std::string(method), args});
  auto it = cls->statics_.find(method);
  if (it == cls->statics_.end())
    return CallResult::Fail(Missing("NoSuchMethodError", name_, method));
  return it->second(args);
}

CallResult JavaClass::GetStaticInt(std::string_view field) const {
  StandIn* cls = Registry::Find(name_);
  if (!cls) return CallResult::Fail(Missing("NoClassDefFoundError", name_, field));
  auto it = cls->staticInts_.find(field);
  if (it == cls->staticInts_.end())
    return CallResult::Fail(Missing("NoSuchFieldError", name_, field));
  return {true, it->second, {}};
}

std::optional<JavaObject> JavaClass::New() const {
  StandIn* cls = Registry::Find(name_);
  if (!cls || !cls->constructible_) return std::nullopt;
  // Ids start at 1 because 0 marks a static call in the records.
  return JavaObject(name_, ++cls->objects_);
}

CallResult JavaObject::Call(std::string_view method, const Args& args) const {
  StandIn* cls = Registry::Find(className_);
  if (!cls) return CallResult::Fail(Missing("NoClassDefFoundError", className_, method));
  cls->calls_.push_back({id_, std::string(method), args});
  auto it = cls->instance_.find(method);
  if (it == cls->instance_.end())
    return CallResult::Fail(Missing("NoSuchMethodError", className_, method));
  return it->second(id_, args);
}

void SendToGame(std::string objectName, engine::MessageName method, std::string text) {
  Bridge().pending.push_back(
      {engine::Time::frameCount, std::move(objectName), method, std::move(text)});
}

int PendingMessages() {
  return static_cast<int>(Bridge().pending.size());
}

}  // namespace platform::java
