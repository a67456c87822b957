#pragma once
// The list of stages that players made and posted: at creation it asks the
// game server for them and lays out one row per stage, in two columns, from
// a template row. The endpoint is a bare path; without the path base setting
// ("net.path_only_base") the request fails and the list stays empty.
//
//   manager->stageBase = templateRow;   // hidden once the rows are made
//   // Start -> LoadUserStage -> LoadWebDataSuccess -> stageList

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "net/json_manager.h"
#include "platform/members.h"
#include "select/user_stage.h"

class UserStageManager : public engine::Behaviour {
 public:
  // One posted stage of the reply.
  struct StageData {
    int id = 0;
    int user_id = 0;
    std::string user_name;
    int play_count = 0;
    int star3 = 0, star2 = 0, star1 = 0;
    int good = 0;
    std::string stage_data;  // stage text as the editor writes it
    static constexpr auto Members() {
      using T = StageData;
      using platform::Member;
      return platform::MemberList(Member("id", &T::id), Member("user_id", &T::user_id),
                                  Member("user_name", &T::user_name),
                                  Member("play_count", &T::play_count), Member("star3", &T::star3),
                                  Member("star2", &T::star2), Member("star1", &T::star1),
                                  Member("good", &T::good), Member("stage_data", &T::stage_data));
    }
  };
  // The reply of the list request.
  struct StageDataList {
    std::vector<StageData> stageList;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("stageList", &StageDataList::stageList));
    }
  };

  // ---- scene data
  engine::Ref<UserStage> stageBase;  // the template row
  float OffsetY = 260;               // row pitch
  std::vector<engine::Ref<UserStage>> stageList;

  void Start() override { LoadUserStage(); }

  // Destroys the rows made and requests the list.
  void LoadUserStage();
  // A row per posted stage whose text passes the stage-text check (a failing
  // one is logged and makes no row); a reply that does not parse changes
  // nothing.
  void LoadWebDataSuccess(JsonOperation& op);
  // Nothing: the list stays as it is.
  void LoadWebDataFailure(JsonOperation& op);
};
