/*
 * Sets up a stage on the shared run controller by replacing its actors and ground, then starts its
 * clock separately in StartGame.
 */
#include "shooter/StandInStage.h"

#include "data/ResourcePaths.h"
#include "platform/base/Random.h"
#include "shooter/run/FPSGameCanter.h"

namespace content {

float StandInStage::StageIdentifier(int32_t stage) {
  stage_ = stage;
  running_ = false;
  auto* run = game::FPSGameCanter::GetInstance().get();
  if (!run) return 0;
  run->ClearNPC();
  run->KillGround();
  // Stages cycle through grounds numbered from 1; adding the count before the second remainder
  // keeps stage 0 or below in range, so stage 0 gets the last ground.
  run->CreateCity(1 + ((stage - 1) % game::ResourcePaths::kCityGroundCount + game::ResourcePaths::kCityGroundCount) %
                          game::ResourcePaths::kCityGroundCount);
  // Along the two roads, which no house stands on.
  const int32_t n = TargetCount(stage);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t id = run->CreateNPC();
    game::NPCScript* npc = run->GetNPC(id);
    npc->isEnemy = true;
    npc->isAlive = true;
    const float d = platform::Random::FloatRange(14.0f, 34.0f);
    const float side = platform::Random::FloatRange(-2.5f, 2.5f);
    // Successive enemies take the +z, +x, -z and -x arms in turn: i = 5 gives 1, so d runs along
    // +x.
    switch (i % 4) {
      case 0: run->LocalNPC(id, side, 0, d); break;
      case 1: run->LocalNPC(id, d, 0, side); break;
      case 2: run->LocalNPC(id, side, 0, -d); break;
      default: run->LocalNPC(id, -d, 0, side); break;
    }
  }
  return static_cast<float>(n);
}

void StandInStage::StartGame() {
  running_ = true;
  if (auto* run = game::FPSGameCanter::GetInstance().get()) run->SetTimeLimit(kTimeLimit, "");
}

}  // namespace content
