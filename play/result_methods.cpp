// The names by which the scene, the tweens and the windows call the result,
// continue, end-of-stage and booster steps.

#include "play/stage_mode_manager.h"

// Gives callers that know a step only by its name a way to reach the member function. The table is
// built once, on the first call, and shared by all objects of the class, so nothing in it may
// depend on a particular object's state.
const engine::MethodTable* StageModeManager::ResultMethods() const {
  using S = StageModeManager;
  // The table starts from GameManager's, so names listed there are covered along with the ones
  // below. The call is qualified on purpose of lookup: it takes GameManager's version even if this
  // class has a GetMethods of its own. The compiler checks the member pointers but not the
  // strings. Renaming a member fails to build here, while a changed or dropped string shows only
  // when something calls the step by that name, so a string must change together with its callers.
  static const engine::MethodTable table(
      GameManager::GetMethods(),
      {
          engine::Method("ContinueAnimation", &S::ContinueAnimation),
          engine::Method("GameOverAnimation", &S::GameOverAnimation),
          engine::Method("Continue", &S::Continue),
          engine::Method("OpenGameOver", &S::OpenGameOver),
          engine::Method("Stalemate", &S::Stalemate),
          engine::Method("OpenClear", &S::OpenClear),
          engine::Method("BuySccessContinueTicket", &S::BuySccessContinueTicket),
          engine::Method("BuySuccessLifePoint", &S::BuySuccessLifePoint),
          engine::Method("ClearForcing", &S::ClearForcing),
          engine::Method("GameOverForcing", &S::GameOverForcing),
          engine::Method("BonusScoreAnimeFinish", &S::BonusScoreAnimeFinish),
          engine::Method("SkillBonusScoreAnimeFinish", &S::SkillBonusScoreAnimeFinish),
          engine::Method("StartLevelUpAnime", &S::StartLevelUpAnime),
          engine::Method("EndLevelUpAnime", &S::EndLevelUpAnime),
          engine::Method("CloseLevelUpAnime", &S::CloseLevelUpAnime),
          engine::Method("OpenResult", &S::OpenResult),
          engine::Method("LikePosting", &S::LikePosting),
          engine::Method("PostingStage", &S::PostingStage),
          engine::Method("AdCmGetCoin", &S::AdCmGetCoin),
          engine::Method("AdCmWindowClose", &S::AdCmWindowClose),
          engine::Method("Retry", &S::Retry),
          engine::Method("RetryMenu", &S::RetryMenu),
          engine::Method("RetryCity", &S::RetryCity),
          engine::Method("RetrySameStage", &S::RetrySameStage),
          engine::Method("ReturnHome", &S::ReturnHome),
          engine::Method("StageBack", &S::StageBack),
          engine::Method("OnClickHammerButton", &S::OnClickHammerButton),
          engine::Method("OnClickColorHammerButton", &S::OnClickColorHammerButton),
          engine::Method("OnClickRainbowButton", &S::OnClickRainbowButton),
          engine::Method("OnClickShuffleButton", &S::OnClickShuffleButton),
          engine::Method("SetHammerBigAnime", &S::SetHammerBigAnime),
          engine::Method("HammerAnimeFinishMoveAnime", &S::HammerAnimeFinishMoveAnime),
          engine::Method("HammerAnimeFinish", &S::HammerAnimeFinish),
          engine::Method("SetColorHammerBigAnime", &S::SetColorHammerBigAnime),
          engine::Method("colorHammerAnimeFinishMoveAnime", &S::colorHammerAnimeFinishMoveAnime),
          engine::Method("ColorHammerAnimeFinish", &S::ColorHammerAnimeFinish),
          engine::Method("CheckYesShuffle", &S::CheckYesShuffle),
          engine::Method("ShuffleAnimeMoveEnd", &S::ShuffleAnimeMoveEnd),
          engine::Method("ShuffleAnimeReturnMoveEnd", &S::ShuffleAnimeReturnMoveEnd),
          engine::Method("StopFinishCheckWindow", &S::StopFinishCheckWindow),
          engine::Method("BuySuccessHammer", &S::BuySuccessHammer),
          engine::Method("OpenDiamondShopWindow", &S::OpenDiamondShopWindow),
          engine::Method("OpenCoinShopWindow", &S::OpenCoinShopWindow),
          engine::Method("SetBannerActive", &S::SetBannerActive),
      });
  // The address stays good until the program ends because the table is static; callers must not
  // delete it.
  return &table;
}
