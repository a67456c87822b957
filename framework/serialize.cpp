/*
 * Creates the store on first use and keeps it in resettable static state, so the first call after
 * a reset builds a new one.
 */
#include "framework/serialize.h"

#include <memory>

#include "framework/reset_static.h"
#include "platform/data_dir.h"

namespace {
struct SerializeStatics {
  std::shared_ptr<platform::PrefsStore> store;
};
}  // namespace

platform::PrefsStore& Serialize::Store() {
  auto& s = ResetStatic<SerializeStatics>().store;
  if (!s) s = std::make_shared<platform::PrefsStore>(platform::DataPath(FileName));
  return *s;
}

bool Serialize::Commit() {
  return Store().Save();
}
