#include "fx/VisualEffectManager.h"

#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"

namespace game {

void VisualEffectManager::LevelUpPSEffect() {
  if (levelUpParticle) levelUpParticle->SetActive(true);
  if (levelUpText) {
    platform::Tweens::KillTarget(*levelUpText);
    levelUpText->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(levelUpText->transform(), 0.5f, 0.5f).SetEase(platform::Ease::Punch).BindTo(*levelUpText);
  }
  Unschedule("DisableLevelUpPS");
  Schedule("DisableLevelUpPS", 1.2f, [this] {
    if (levelUpParticle) levelUpParticle->SetActive(false);
  });
}

bool VisualEffectManager::SameColor(platform::Color a, platform::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

BaseBoxData& VisualEffectManager::CreateText() {
  BaseBoxData* cell = nullptr;
  for (auto& t : texts)
    if (t && !t->object().activeSelf()) {
      cell = t.get();
      break;
    }
  if (!cell) {
    auto& obj = platform::SceneObject::Create("Text");
    obj.SetActive(false);
    cell = &obj.Add<BaseBoxData>();
    cell->rect = obj.Add<platform::UiRect>();
    cell->baseText = obj.Add<platform::Label>();
    cell->canavsGroup = obj.Add<platform::UiGroup>();
    texts.emplace_back(*cell);
  }
  if (textGroup) cell->object().transform().SetParent(&textGroup->transform());
  if (cell->canavsGroup) cell->canavsGroup->SetAlpha(1);
  if (cell->baseText) cell->baseText->fontSize = 20;
  return *cell;
}

BaseBoxData& VisualEffectManager::AttackText(platform::Vec3 position, const std::string& text) {
  BaseBoxData& cell = CreateText();
  auto& t = cell.object().transform();
  t.SetPosition(position);
  platform::Vec3 local = t.localPosition();
  local.z = 0;
  t.SetLocalPosition(local);
  cell.object().SetActive(true);
  if (cell.baseText) {
    cell.baseText->SetText(text);
    cell.baseText->SetColor(platform::Color::white());
  }
  return cell;
}

void VisualEffectManager::AttackEffectText(platform::Vec3 position, const std::string& text, platform::Color color,
                                           float rise) {
  if (!GameData::localOnEffect()) return;
  BaseBoxData& cell = AttackText(position + platform::Vec3{0, rise, 0}, text);
  auto& obj = cell.object();
  obj.transform().SetLocalScale({1, 1, 1});
  if (auto* label = cell.baseText.get()) {
    if (SameColor(color, platform::Color::yellow())) {
      label->fontSize = 30;
      label->SetText("crit! " + text);
      label->SetColor(critAttackTextColor);
    } else if (SameColor(color, platform::Color::white()) || SameColor(color, platform::Color::green())) {
      label->fontSize = 30;
      label->SetColor(color);
    } else if (SameColor(color, talentAttackTextColor)) {
      label->fontSize = 38;
      label->SetColor(color);
    } else {
      label->fontSize = 24;
      label->SetColor(color);
    }
  }
  obj.transform().SetSiblingIndex(static_cast<int>(texts.size()) - 1);
  platform::Tweens::KillTarget(obj);
  const platform::Ref<BaseBoxData> ref(cell);
  platform::Tweens::Scale(obj.transform(), 1.0f, 0.6f)
      .SetEase(platform::Ease::Punch)
      .OnComplete([ref] {
        if (ref && ref->canavsGroup) platform::Tweens::Fade(*ref->canavsGroup, 0.0f, 0.2f).SetDelay(0.3f).BindTo(ref->object());
      })
      .BindTo(obj);
  platform::Tweens::MoveY(obj.transform(), obj.transform().position().y + 0.6f, 1.1f)
      .OnComplete([ref] {
        if (ref) ref->object().SetActive(false);
      })
      .BindTo(obj);
}

void VisualEffectManager::TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                                     platform::SceneObject& layer, float rise) {
  TextEffect(position, text, color, layer, rise, -1);
}

void VisualEffectManager::TextEffect(platform::Vec3 position, const std::string& text, platform::Color color,
                                     platform::SceneObject& layer, float rise, int32_t fontSize) {
  BaseBoxData& cell = CreateText();
  if (fontSize >= 0 && cell.baseText) cell.baseText->fontSize = fontSize;
  auto& obj = cell.object();
  obj.transform().SetParent(&layer.transform(), true);
  obj.transform().SetLocalScale({1, 1, 1});
  const float z = obj.transform().localPosition().z;
  obj.transform().SetPosition(position);
  platform::Vec3 local = obj.transform().localPosition();
  local.z = z;
  obj.transform().SetLocalPosition(local);
  obj.SetActive(true);
  if (cell.baseText) {
    cell.baseText->SetText(text);
    cell.baseText->SetColor(color);
  }
  platform::Tweens::KillTarget(obj);
  const platform::Ref<BaseBoxData> ref(cell);
  auto hide = [ref] {
    if (ref) ref->object().SetActive(false);
  };
  platform::Tweens::MoveLocalY(obj.transform(), obj.transform().localPosition().y + rise, 1.2f).OnComplete(hide).BindTo(obj);
  if (cell.canavsGroup)
    platform::Tweens::Fade(*cell.canavsGroup, 0.0f, 0.5f).SetDelay(0.7f).OnComplete(hide).BindTo(obj);
}

void VisualEffectManager::ClearAttackText() {
  for (auto& t : texts) {
    if (!t) continue;
    platform::Tweens::KillTarget(t->object());
    if (t->baseText) t->baseText->SetText("");
    t->object().transform().SetLocalScale({1, 1, 1});
    t->object().SetActive(false);
  }
}

}  // namespace game
