/*
 * Keeps one flag per holder class, so the first object of each lives across scene changes and
 * later ones are destroyed.
 */
#include "state/db_holders.h"

#include "framework/reset_static.h"

namespace db_holders_detail {
bool KeepFirst(engine::Component& c, bool& objCreated) {
  if (objCreated) {
    engine::Destroy(c.gameObject());
    return false;
  }
  engine::DontDestroyOnLoad(c.gameObject());
  objCreated = true;
  return true;
}
}  // namespace db_holders_detail

namespace {
template <class Tag>
struct HolderFlag {
  bool set = false;
};
}  // namespace

template <class Tag>
bool& DBManagerHolder<Tag>::flag() {
  return ResetStatic<HolderFlag<Tag>>().set;
}

// flag() is defined in this file alone, so each tag needs its instantiation here to link.
template class DBManagerHolder<DBManagerBasicTag>;
template class DBManagerHolder<DBManagerBasicDeviceIdTag>;
template class DBManagerHolder<DBManagerBasicMstTag>;
