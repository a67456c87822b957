/*
 * Both calls bind a platform Java class and invoke one static method on it; when the class can't
 * be bound, nothing is started or requested.
 */
#include "shell/phone_links.h"

#include "framework/java_stand_ins.h"
#include "platform/java_bridge.h"

namespace phone_links {

bool StartAttribution(const std::string& developerKey) {
  auto cls = platform::java::JavaClass::Bind(JavaStandIns::kAttribution);
  if (!cls) return false;
  auto r = cls->CallStatic("start", {developerKey});
  return r && !r.value.AsString().empty();
}

void RequestOfferWallBalance() {
  if (auto cls = platform::java::JavaClass::Bind(JavaStandIns::kOfferWall))
    cls->CallStatic("requestBalance");
}

}  // namespace phone_links
