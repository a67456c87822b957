#pragma once
// Keep-alive holders of the three databases' scene objects: the first of a
// class survives every scene change; a later copy removes its own object.

#include "engine/core/game_object.h"

namespace db_holders_detail {
// The creation rule shared by the holders and the access objects: false (and
// the object destroyed) when the flag was already set.
bool KeepFirst(engine::Component& c, bool& objCreated);
}  // namespace db_holders_detail

template <class Tag>
class DBManagerHolder : public engine::Behaviour {
 public:
  static bool objCreated() { return flag(); }
  void Awake() override { db_holders_detail::KeepFirst(*this, flag()); }

 private:
  static bool& flag();
};

struct DBManagerBasicTag;
struct DBManagerBasicDeviceIdTag;
struct DBManagerBasicMstTag;

class DBManagerBasic : public DBManagerHolder<DBManagerBasicTag> {};
class DBManagerBasicDeviceId : public DBManagerHolder<DBManagerBasicDeviceIdTag> {};
class DBManagerBasicMst : public DBManagerHolder<DBManagerBasicMstTag> {};
