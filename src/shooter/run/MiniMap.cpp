#include "shooter/run/MiniMap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ActiveFlags.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiRect.h"

namespace game {

float MiniMap::Heading(const platform::SceneObject& o) { return o.transform().eulerAngles().y; }

void MiniMap::OnStart() {
  if (SearchPlayer)
    if (auto* p = platform::FindByTag("Player")) player = *p;
  icons.clear();
  iconHolder.clear();
  iconHolderId.clear();
  iconSize.clear();
}

void MiniMap::SetMiddle(const platform::SceneObject& _go) {
  if (auto* p = player.get()) p->transform().SetPosition(_go.transform().position());
}

namespace {

// Every object of the scene, depth first from each root: what a search by
// tag walks, walked once for all the map's tags.
void Walk(platform::Transform& t, std::vector<platform::SceneObject*>& out) {
  if (!t.object().activeSelf()) return;  // as the search by tag: hidden branches are skipped
  out.push_back(&t.object());
  for (platform::Transform* c : t.children()) Walk(*c, out);
}

uint64_t IdKey(const platform::ObjectId& id) { return (static_cast<uint64_t>(id.generation) << 32) | id.index; }

}  // namespace

void MiniMap::Discover() {
  // One walk of the scene for all entries; each entry still takes its
  // objects in scene order, entries in their order. The walk gives the same
  // objects while no shape and no active flag changed (a destroyed object
  // changes the shape before it goes), so it is kept until then.
  const uint64_t shape = platform::SceneChanges(), flags = platform::ActiveFlags::changes();
  bool rematch = false;
  if (shape != sceneShape_ || flags != sceneFlags_) {
    scene_.clear();
    for (platform::SceneObject* root : platform::RootObjects()) Walk(root->transform(), scene_);
    sceneShape_ = shape;
    sceneFlags_ = flags;
    rematch = true;
  }
  const uint64_t tags = platform::SceneObject::tagChanges();
  if (tags != matchedTags_ || entryTags_.size() != GameObjects.size()) rematch = true;
  for (size_t i = 0; !rematch && i < GameObjects.size(); ++i) rematch = GameObjects[i].Tag != entryTags_[i];
  if (knownCount_ != iconHolderId.size() || (knownCount_ > 0 && !known_.count(IdKey(iconHolderId.back())))) {
    known_.clear();
    for (const platform::ObjectId& id : iconHolderId) known_.insert(IdKey(id));
  }
  if (rematch) Match();
  for (size_t i = 0; i < GameObjects.size(); ++i) {
    const Data& d = GameObjects[i];
    for (platform::SceneObject* o : matches_[i]) {
      const platform::ObjectId id = o->objectId();
      if (!known_.insert(IdKey(id)).second) continue;
      auto* holder = iconsGameobjectsHolder.get();
      auto& icon = platform::SceneObject::Create("icon", holder ? &holder->transform() : nullptr);
      icon.Add<platform::SpriteRenderer>().SetSprite(d.IconSprite);
      icon.transform().SetEulerAngles({90, 0, -Z_Rotate});
      icon.SetLayer(iconLayerNumber);
      const auto at = o->transform().position();
      icon.transform().SetPosition({at.x, 0, at.z});
      platform::Physics::AddBox(icon, {.size = {1, 1, 1}, .isTrigger = false});
      icons.emplace_back(icon);
      iconHolder.emplace_back(*o);
      iconHolderId.push_back(id);
      knownCount_ = iconHolderId.size();
      iconSize.push_back(static_cast<int32_t>(i));
      if (i == 1) _playerDot = *o;
    }
  }
}

// Each object's tag is read once; the entries then take their matches in
// scene order, entry after entry, as a walk per entry would.
void MiniMap::Match() {
  matches_.resize(GameObjects.size());
  for (auto& m : matches_) m.clear();
  // Objects one after another mostly share a tag (a branch of untagged
  // parts): the entries a tag matches are kept for the next object.
  std::string lastTag;
  std::vector<size_t> lastHits;
  bool haveLast = false;
  for (platform::SceneObject* o : scene_) {
    const std::string& tag = o->tag();
    if (!haveLast || tag != lastTag) {
      lastTag = tag;
      lastHits.clear();
      for (size_t i = 0; i < GameObjects.size(); ++i)
        if (tag == GameObjects[i].Tag) lastHits.push_back(i);
      haveLast = true;
    }
    for (size_t i : lastHits) matches_[i].push_back(o);
  }
  matchedTags_ = platform::SceneObject::tagChanges();
  entryTags_.clear();
  for (const Data& d : GameObjects) entryTags_.push_back(d.Tag);
}

void MiniMap::PlaceIcon(size_t k) {
  auto* icon = icons[k].get();
  if (!icon) return;
  auto* target = iconHolder[k].get();
  auto* follow = player.get();
  auto* cam = miniMap_Camera.get();
  if (target && follow) {
    const float plane = (cam ? cam->transform().position().y : 0.0f) - viewScale;
    auto at = target->transform().position();
    at.y = plane;
    auto centre = follow->transform().position();
    centre.y = plane;
    const Data& d = GameObjects[static_cast<size_t>(iconSize[k])];
    auto* sr = icon->Get<platform::SpriteRenderer>();
    if (platform::Vec3::Distance(at, centre) > iconRadius) {
      icon->transform().SetPosition(centre + (at - centre).normalized() * iconRadius);
      const float s = SameSize ? iconsFarSize : d.IconFarsize;
      icon->transform().SetLocalScale({s, s, s});
      if (sr) sr->SetColor(SameColor ? iconsFarColor : d.iconFarColor);
    } else {
      icon->transform().SetPosition(at);
      const float s = SameSize ? iconsNormalSize : d.IconNormalsize;
      icon->transform().SetLocalScale({s, s, s});
      if (sr) sr->SetColor(SameColor ? iconsNormalColor : d.iconNormalColor);
      if (d.UpdateRotate) icon->transform().SetEulerAngles({90, 0, 180 - Heading(*target)});
    }
  }
  if (ObjectRotateWithPlayer && follow) icon->transform().SetLocalEulerAngles({90, Heading(*follow), 0});
  icon->SetActive((target && target->activeInHierarchy()) || !ObjectActiveWithTarget);
  if (!target && destroyIconOnGameObjectDestroy) {
    platform::Destroy(*icon);
    icons[k] = nullptr;
  }
}

void MiniMap::OnAfterUpdate() {
  if (IsPaused) return;
  if (auto* ui = miniMapUi.get()) {
    if (auto* rect = ui->Get<platform::UiRect>())
      rect->SetLocalScale({miniMapScale, miniMapScale, miniMapScale});
    else
      ui->transform().SetLocalScale({miniMapScale, miniMapScale, miniMapScale});
  }
  auto* follow = player.get();
  if (!follow) return;
  Discover();
  for (size_t k = 0; k < icons.size(); ++k) PlaceIcon(k);
  const auto p = follow->transform().position();
  const float heading = Heading(*follow);
  if (auto* cam = miniMap_Camera.get()) {
    cam->transform().SetPosition({p.x, extraHeight + 2 * viewScale + p.y, p.z});
    cam->transform().SetEulerAngles(rotateMapWithPlayer ? platform::Vec3{90, heading, 0}
                                                        : platform::Vec3{90, 0, -Z_Rotate});
  }
  if (auto* mark = playerIcon.get())
    mark->transform().SetLocalEulerAngles(rotateMapWithPlayer ? platform::Vec3{0, 0, 0} : platform::Vec3{0, 0, -heading});
  if (auto* frame = OuterTexture.get())
    frame->transform().SetLocalEulerAngles(rotateMapWithPlayer ? platform::Vec3{0, 0, heading} : platform::Vec3{0, 0, 0});
}

}  // namespace game
