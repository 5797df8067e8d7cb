#pragma once
// A top-down map around a followed object: a map camera hovers above it and
// every object with a configured tag gets a flat icon that follows it on a
// plane under the camera. Icons farther than a radius are pinned to its edge
// in their far size and colour.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

namespace game {

class MiniMap : public platform::Component {
 public:
  // Icon settings of one tag.
  struct Data {
    std::string Tag;
    std::shared_ptr<platform::Sprite> IconSprite;
    float IconNormalsize = 4;
    float IconFarsize = 2;
    platform::Color iconNormalColor = platform::Color::white();
    platform::Color iconFarColor = platform::Color::white();
    bool UpdateRotate = false;
  };

  bool SearchPlayer = false;
  platform::Ref<platform::SceneObject> player;
  platform::Ref<platform::SceneObject> miniMap_Camera;
  platform::Ref<platform::SceneObject> playerIcon;
  platform::Ref<platform::SceneObject> miniMapUi;
  platform::Ref<platform::SceneObject> OuterTexture;
  platform::Ref<platform::SceneObject> iconsGameobjectsHolder;
  int32_t iconLayerNumber = 8;
  float viewScale = 40;
  float iconRadius = 59;
  float miniMapScale = 1;
  float extraHeight = 200;
  bool rotateMapWithPlayer = true;
  float Z_Rotate = 0;
  bool ObjectRotateWithPlayer = false;
  bool ObjectActiveWithTarget = true;
  float iconsNormalSize = 4;
  float iconsFarSize = 2;
  platform::Color iconsNormalColor = platform::Color::white();
  platform::Color iconsFarColor = platform::Color::white();
  bool destroyIconOnGameObjectDestroy = true;
  bool SameSize = true;
  bool SameColor = true;
  std::vector<platform::Ref<platform::SceneObject>> icons;
  std::vector<platform::Ref<platform::SceneObject>> iconHolder;
  std::vector<platform::ObjectId> iconHolderId;
  std::vector<int32_t> iconSize;
  bool IsPaused = false;
  platform::Ref<platform::SceneObject> _playerDot;
  platform::Ref<platform::SceneObject> map_texture;
  std::vector<Data> GameObjects;
  bool isGoingToQuit = false;

  void OnStart() override;
  void OnAfterUpdate() override;

  void SetMiddle(const platform::SceneObject& _go);
  void SetMapToMiddle() {}
  const std::vector<platform::Ref<platform::SceneObject>>& TakeIconList() const { return icons; }

 private:
  void Discover();
  void Match();
  void PlaceIcon(size_t k);
  static float Heading(const platform::SceneObject& o);

  // What the scene walk found, kept while the scene's shape and the active
  // flags stay as they were; and iconHolderId as a set, kept beside it.
  std::vector<platform::SceneObject*> scene_;
  uint64_t sceneShape_ = ~0ull, sceneFlags_ = ~0ull;
  std::unordered_set<uint64_t> known_;
  size_t knownCount_ = 0;
  // Per entry, its objects in scene order: kept while the walk is kept, no
  // tag changed and the entries' tags are the ones they were matched with.
  std::vector<std::vector<platform::SceneObject*>> matches_;
  uint64_t matchedTags_ = ~0ull;
  std::vector<std::string> entryTags_;
};

}  // namespace game
