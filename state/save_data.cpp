#include "state/save_data.h"

#include "framework/reset_static.h"

namespace {
struct OwnerStatics {
  engine::Ref<SaveData> instance;
};
}  // namespace

SaveData* SaveData::instance() {
  return ResetStatic<OwnerStatics>().instance.get();
}

void SaveData::Awake() {
  auto& owner = ResetStatic<OwnerStatics>().instance;
  if (!owner) owner = this;
}

void SaveData::OnDestroy() {
  auto& owner = ResetStatic<OwnerStatics>().instance;
  if (owner.get() == this) owner = nullptr;
}
