#pragma once
// Scene-object markers: only the first object carrying UniqueSceneObject
// stays; DontDestroySceneObject keeps its object through scene loads.

#include "framework/scene_object.h"
#include "framework/singleton.h"

class UniqueSceneObject : public Velkor::Singleton<UniqueSceneObject> {
 protected:
  bool AwakeInstance() override {
    const bool notNew = Singleton::AwakeInstance();
    UniqueSceneObject* inst = instance().get();
    if (notNew && inst != this && (!inst || inst->gameObject() != gameObject())) {
      engine::Destroy(this);
      Velkor::SceneObjectCustom::Destroy(gameObject());
    }
    return notNew;
  }
};

class DontDestroySceneObject : public engine::Behaviour {
 public:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};
