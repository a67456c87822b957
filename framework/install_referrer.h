#pragma once
// The install referrer: through which advertising referrer the app was
// installed, as an int type. The Java side answers "loadType" with -1 until a
// referrer has arrived, then sends SaveType with the type to this bridge's
// scene object.

#include <functional>
#include <string>
#include <vector>

#include "framework/android_base.h"

class InstallReferrer : public AndroidBase<InstallReferrer> {
 public:
  using Subscriber = std::function<void(int)>;

  std::string ClassName() const override { return "com.tarnwk.referrer.ReferrerReceiver"; }

  static int ReferrerType();
  static void set_ReferrerType(int type);
  // The subscribers of SaveType, in subscription order; the app shell adds
  // and removes its handler by the id Subscribe gives.
  static int Subscribe(Subscriber fn);
  static void Unsubscribe(int id);

  // The Java "loadType"; 0 without the Java side or when the call fails.
  static int LoadType();
  static void ResetType();

  // From the Java side: the type as decimal text (anything else is 0). Every
  // subscriber is called with it; one that subscribes during the walk is
  // called from the next SaveType on.
  void SaveType(const std::string& param);

  void Start() override;
  const engine::MethodTable* GetMethods() const override;
};
