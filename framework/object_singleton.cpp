/*
 * Each Awake overwrites the one shared reference that GetInstance reads, so the object awakened
 * last wins.
 */
#include "framework/object_singleton.h"

#include "framework/reset_static.h"

namespace {
struct Statics {
  engine::Ref<engine::Object> instance;
};
}  // namespace

engine::Object* ObjectSingleton::GetInstance() {
  return ResetStatic<Statics>().instance.get();
}

void ObjectSingleton::Awake() {
  ResetStatic<Statics>().instance = this;
}
