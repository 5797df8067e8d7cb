/*
 * Keeps eight test stats as one string in the preferences, shows them on labels, and lets buttons
 * spend coins on levels, equip up to two guns and pick a starting stage. Changes to the stats go
 * to the members first, then through SaveData and DisplayData; the equipped guns and the chosen
 * stage are shown but not stored. The labels also feed back in, as PressLevelUp takes its price
 * from the text DisplayData wrote. Starting a stage charges the coins, fades to black, then hands
 * HP, stage and guns to the run and hides the room.
 */
#include "shooter/run/RoomTestUI.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/tweens/Tweens.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
  if (auto* l = label.get()) l->SetText(std::move(text));
}

void Click() { SoundHandler::Play("PopupMessage2", 0.5f); }

// Succeeds only when the number uses up the whole text, so an empty piece, "12a" or a value too
// big for int32_t is refused. After "12a", out already holds 12, so callers must check the result
// first.
bool ParseInt(std::string_view text, int32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Returns a reference so PressLevelUp can raise the level in place. Any id outside 0 to 4 lands on
// the HP level, so callers check the range beforehand.
float& RoomTestUI::Level(int32_t id) {
  switch (id) {
    case 0: return Data_HGun;
    case 1: return Data_SMGun;
    case 2: return Data_SnGun;
    case 3: return Data_ShGun;
    case 4: return Data_HMGun;
    default: return Data_Hp;
  }
}

void RoomTestUI::OnCreate() {
  instance = *this;
  if (auto* b = Black.get()) b->object().SetActive(false);
  flyToLv = 0;
  LoadData();
  DisplayData();
}

void RoomTestUI::LoadData() {
  // Stored order: coins, HP level, the five guns, the highest stage.
  float* order[] = {&Data_Coin, &Data_Hp, &Data_HGun, &Data_SMGun, &Data_SnGun, &Data_ShGun, &Data_HMGun, &Data_MaxStage};
  // Zeroing first means both early returns below save and show a full set of zeros.
  for (float* f : order) *f = 0;
  if (!platform::Preferences::HasKey(TEST_DATA_NAME)) {
    SaveData();
    return;
  }
  const std::string text = platform::Preferences::GetString(TEST_DATA_NAME);
  std::vector<int32_t> values;
  size_t from = 0;
  bool ok = true;
  // Cuts the text at each '_' and stops at the first piece that isn't a number, so "3__4" or a
  // trailing '_' rejects the whole entry.
  while (ok) {
    size_t to = text.find('_', from);
    int32_t v = 0;
    ok = ParseInt(std::string_view(text).substr(from, to == std::string::npos ? std::string::npos : to - from), v);
    if (ok) values.push_back(v);
    if (to == std::string::npos) break;
    from = to + 1;
  }
  if (!ok || values.size() != 8) {
    // A hand-edited or broken entry starts the room from zero.
    platform::Log::Errorf("RoomTestUI: unreadable test data '{}'; starting from zero", text);
    SaveData();
    return;
  }
  // Copied only once all eight values have parsed, so a broken entry never leaves the stats half
  // loaded.
  for (size_t i = 0; i < 8; ++i) *order[i] = static_cast<float>(values[i]);
  if (Data_Coin < 0) Data_Coin = 0;
}

void RoomTestUI::SaveData() const {
  // Must stay in the same order as the list in LoadData, since the entry holds values without
  // names.
  const float order[] = {Data_Coin, Data_Hp, Data_HGun, Data_SMGun, Data_SnGun, Data_ShGun, Data_HMGun, Data_MaxStage};
  std::string text;
  for (size_t i = 0; i < 8; ++i) {
    if (i) text += '_';
    text += std::to_string(static_cast<int32_t>(order[i]));
  }
  platform::Preferences::SetString(TEST_DATA_NAME, text);
}

void RoomTestUI::DisplayData() {
  for (int32_t i = 0; i < kGuns; ++i) {
    const int32_t lv = static_cast<int32_t>(Level(i));
    SetText(UpLevel[static_cast<size_t>(i)], "Lv." + std::to_string(lv));
    // A gun at level 3 costs 3 * 2 + 10 = 16 coins for its next level.
    SetText(UpCoin[static_cast<size_t>(i)], "$" + std::to_string(lv * 2 + 10));
  }
  const int32_t hp = static_cast<int32_t>(Data_Hp);
  // The HP entry shows the resulting maximum, not the level: level 2 reads 105 and costs $14.
  SetText(UpLevel[kHpEntry], std::to_string(MaxHp()));
  SetText(UpCoin[kHpEntry], "$" + std::to_string(hp * 2 + 10));
  SetText(MaxLevel, std::to_string(static_cast<int32_t>(Data_MaxStage)));
  SetText(CurrentCoin, "$" + std::to_string(static_cast<int32_t>(Data_Coin)));
  SetText(FlyLevel, std::to_string(flyToLv));
  SetText(FlyCost, "$" + std::to_string(flyToLv * 10));
  for (int32_t i = 0; i < kGuns; ++i)
    if (auto* mark = Equiped[static_cast<size_t>(i)].get()) mark->SetActive(i == equipedGun1 || i == equipedGun2);
}

void RoomTestUI::PressLevelUp(int32_t id) {
  Click();
  if (id < 0 || id > kHpEntry) return;
  int32_t price = 0;
  auto* label = UpCoin[static_cast<size_t>(id)].get();
  std::string_view text = label ? std::string_view(label->text()) : std::string_view();
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
  if (!ParseInt(text, price)) {
    platform::Log::Errorf("RoomTestUI: no price on entry {}", id);
    return;
  }
  if (Data_Coin < static_cast<float>(price)) return;
  Data_Coin -= static_cast<float>(price);
  Level(id) += 1;
  SaveData();
  DisplayData();
}

void RoomTestUI::PressEquip(int32_t id) {
  Click();
  if (id < 0 || id >= kGuns) return;
  // Pressing an equipped gun takes it off; otherwise it goes into the first empty slot. With both
  // slots taken, a third gun is ignored.
  if (id == equipedGun1)
    equipedGun1 = -1;
  else if (id == equipedGun2)
    equipedGun2 = -1;
  else if (equipedGun1 == -1)
    equipedGun1 = id;
  else if (equipedGun2 == -1)
    equipedGun2 = id;
  DisplayData();
}

void RoomTestUI::PressStageUp() {
  Click();
  if (flyToLv < static_cast<int32_t>(Data_MaxStage)) ++flyToLv;
  DisplayData();
}

void RoomTestUI::PressStageDown() {
  Click();
  if (flyToLv > 0) --flyToLv;
  DisplayData();
}

void RoomTestUI::PressStartGame() {
  // Stage 4 costs 40 coins; stage 0 is free.
  const float cost = static_cast<float>(flyToLv * 10);
  if (Data_Coin < cost) return;
  Data_Coin -= cost;
  SaveData();
  DisplayData();
  SoundHandler::Play("CarStart");
  // The callback may run after the fade, so it holds a Ref and gives up if the room no longer
  // resolves.
  platform::Ref<RoomTestUI> self(*this);
  auto start = [self] {
    auto* room = self.get();
    if (!room) return;
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchOn();
    if (auto* player = PlayerController::GetInstance().get()) player->SwitchCamera(true);
    SoundHandler::Play("CarEnd");
    // Guns 0 to 4 are passed as 1 to 5, which turns an empty slot's -1 into 0.
    if (auto* run = FPSGameCanter::GetInstance().get())
      run->Setup(room->MaxHp(), room->flyToLv, room->equipedGun1 + 1, room->equipedGun2 + 1);
    room->SwitchOff();
  };
  auto* black = Black.get();
  if (!black) {
    start();
    return;
  }
  black->object().SetActive(true);
  platform::Tweens::Fade(*black, 1.0f, 1.5f).SetFrom(0.0f).OnComplete(start);
}

void RoomTestUI::AddCoin(int32_t _coin) {
  Data_Coin += static_cast<float>(_coin);
  // A negative amount takes coins away, but not below zero: 5 coins and -8 leave 0.
  if (Data_Coin < 0) Data_Coin = 0;
  SaveData();
  DisplayData();
}

void RoomTestUI::SetMaxStage(int32_t _stage) {
  // Stage 7 is stored as 6; stage 1 or lower is stored as 0.
  Data_MaxStage = static_cast<float>(_stage > 1 ? _stage - 1 : 0);
  SaveData();
  DisplayData();
}

void RoomTestUI::SwitchOn() {
  object().SetActive(true);
  if (auto* black = Black.get()) {
    black->object().SetActive(true);
    platform::Ref<platform::Image> b(*black);
    platform::Tweens::Fade(*black, 0.0f, 0.6f).SetFrom(1.0f).OnComplete([b] {
      if (auto* img = b.get()) img->object().SetActive(false);
    });
  }
}

void RoomTestUI::SwitchOff() { object().SetActive(false); }

}  // namespace game
