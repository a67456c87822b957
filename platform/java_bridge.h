#pragma once
// The bridge to the phone's Java side. Classes are bound by their fully
// qualified name; on this build every class is a stand-in put into the
// registry by the desktop build or a test. A call that fails (no such class,
// method or field, or the stand-in reports an error) gives an error result
// the caller tests; nothing is thrown.
//
//   auto cls = platform::java::JavaClass::Bind("com.example.Device");
//   if (!cls) ...                                 // binding failed
//   platform::java::CallResult r = cls->CallStatic("getCountryCode");
//   std::string code = r ? r.value.AsString() : "";
//
// A stand-in answers the game the way the Java side does: a by-name message
// with one text to a scene object found by name, delivered on a later frame
// (platform::java::SendToGame).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/messages.h"

namespace platform::java {

// One argument: a 32-bit int, a bool, a text, one int array or a float.
using Arg = std::variant<int32_t, bool, std::string, std::vector<int32_t>, float>;
using Args = std::vector<Arg>;

// A result read as int, bool or text; reading it as another kind gives that
// kind's default.
struct Value {
  std::variant<std::monostate, int32_t, bool, std::string> v;
  Value() = default;
  Value(int32_t i) : v(i) {}                   // NOLINT
  Value(bool b) : v(b) {}                      // NOLINT
  Value(std::string s) : v(std::move(s)) {}    // NOLINT
  Value(const char* s) : v(std::string(s)) {}  // NOLINT
  int32_t AsInt() const;
  bool AsBool() const;
  std::string AsString() const;
};

// The outcome of one call: the value, or the error it raised.
struct CallResult {
  bool ok = true;
  Value value;
  std::string error;
  explicit operator bool() const { return ok; }
  static CallResult Fail(std::string message) { return {false, {}, std::move(message)}; }
};

// What a stand-in saw: a static call (object 0) or a call on object n.
struct CallRecord {
  int object = 0;
  std::string method;
  Args args;
};

// A stand-in for one Java class. Methods without a handler raise
// "NoSuchMethodError"; a handler gives its value or CallResult::Fail.
class StandIn {
 public:
  using Handler = std::function<CallResult(const Args&)>;
  using InstanceHandler = std::function<CallResult(int object, const Args&)>;

  explicit StandIn(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  StandIn& Static(std::string method, Handler fn);
  // A static method that always answers `value`.
  StandIn& Returns(std::string method, Value value);
  StandIn& Instance(std::string method, InstanceHandler fn);
  StandIn& StaticInt(std::string field, int32_t value);
  // Whether the no-argument constructor succeeds (true by default).
  StandIn& Constructible(bool on);

  // Every call in order, static and instance alike.
  const std::vector<CallRecord>& calls() const { return calls_; }
  std::vector<CallRecord> CallsOf(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }
  // Objects made by the constructor so far.
  int objects() const { return objects_; }

 private:
  friend class JavaClass;
  friend class JavaObject;
  std::string name_;
  std::map<std::string, Handler, std::less<>> statics_;
  std::map<std::string, InstanceHandler, std::less<>> instance_;
  std::map<std::string, int32_t, std::less<>> staticInts_;
  bool constructible_ = true;
  int objects_ = 0;
  std::vector<CallRecord> calls_;
};

// The stand-ins by class name. Cleared by the engine reset.
class Registry {
 public:
  // A new, empty stand-in under the name (replacing an old one).
  static StandIn& Register(std::string name);
  static void Unregister(std::string_view name);
  static StandIn* Find(std::string_view name);
  static void Clear();
};

class JavaObject;

// A handle on a bound class: static calls, static int fields, construction.
class JavaClass {
 public:
  // Nothing when no class of that name exists.
  static std::optional<JavaClass> Bind(std::string_view name);
  const std::string& name() const { return name_; }

  CallResult CallStatic(std::string_view method, const Args& args = {}) const;
  // A static int field; an error for a field the class lacks.
  CallResult GetStaticInt(std::string_view field) const;
  // An object made by the no-argument constructor; nothing when that fails.
  std::optional<JavaObject> New() const;

 private:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// A handle on one object of a class, for instance calls.
class JavaObject {
 public:
  const std::string& className() const { return className_; }
  int id() const { return id_; }
  CallResult Call(std::string_view method, const Args& args = {}) const;

 private:
  friend class JavaClass;
  JavaObject(std::string className, int id) : className_(std::move(className)), id_(id) {}
  std::string className_;
  int id_;
};

// The Java side calling the game: calls `method` with `text` on the scene
// object named `objectName`, on the next frame (before Update). A missing or
// inactive object receives nothing. The method name is interned here, once.
void SendToGame(std::string objectName, engine::MessageName method, std::string text);
// Messages sent but not yet delivered.
int PendingMessages();

}  // namespace platform::java
