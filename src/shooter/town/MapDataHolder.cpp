/*
 * Hands out places on one town map, such as start points, generation points and edge entries, and
 * switches the barriers, labels and road overlays that belong to it. The queries read reference
 * lists that GetBackPoint can fill from the children of named groups. While those lists are empty,
 * the edge and generation queries fall back to plain vectors, and the others give the origin or
 * null. An entry whose object is gone yields the origin in the position queries and is passed over
 * by the switches.
 */
#include "shooter/town/MapDataHolder.h"

#include "platform/base/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Gives an index into a list of n entries, so n must be above zero; the callers rule out an empty
// list before drawing.
int32_t Draw(size_t n) { return platform::Random::IntRange(0, static_cast<int32_t>(n)); }

}  // namespace

platform::Vec3 MapDataHolder::Pick(const std::vector<platform::Vec3>& from) {
  if (from.empty()) return {};
  return from[static_cast<size_t>(Draw(from.size()))];
}

platform::Vec3 MapDataHolder::PickNode(const Points& from) {
  auto* o = from[static_cast<size_t>(Draw(from.size()))].get();
  return o ? o->transform().position() : platform::Vec3{};
}

platform::Vec3 MapDataHolder::GetRandomEdgeStartPoint() const {
  if (!RandomStartPoint_Edge.empty()) return PickNode(RandomStartPoint_Edge);
  return Pick(edgeStartPoints);
}

platform::Vec3 MapDataHolder::GetRandomEdgeStartPoint_NoFar() const {
  if (RandomStartPoint_Edge.empty()) return Pick(edgeStartPoints);
  platform::SceneObject* point = nullptr;
  // Without this limit, a map whose edge points are all in the far list would keep the loop
  // running forever.
  for (int32_t draw = 0; draw < kFarDraws; ++draw) {
    point = RandomStartPoint_Edge[static_cast<size_t>(Draw(RandomStartPoint_Edge.size()))].get();
    bool far = false;
    // The null test keeps a dead far entry from matching a dead edge entry. A dead edge point thus
    // counts as not far, ends the draws and gives the origin.
    for (const auto& f : RandomStartPoint_Edge_Far) far = far || (f.get() && f.get() == point);
    if (!far) break;
  }
  return point ? point->transform().position() : platform::Vec3{};
}

platform::Vec3 MapDataHolder::GetRandomMiddleStartPoint() const {
  if (RandomStartPoint_Middle.empty()) return {};
  return PickNode(RandomStartPoint_Middle);
}

platform::Vec3 MapDataHolder::GetRandomGenPoint() const {
  if (GenPoint.empty()) return Pick(genPoints);
  auto* box = GenPoint[static_cast<size_t>(Draw(GenPoint.size()))].get();
  if (!box) return {};
  platform::Bounds b = box->bounds();
  float x = platform::Random::FloatRange(b.min().x, b.max().x);
  float z = platform::Random::FloatRange(b.min().z, b.max().z);
  return {x, 0, z};
}

platform::Ref<platform::SceneObject> MapDataHolder::GetEdgeFacePoint(platform::Vec3 _point) const {
  // The two lists are paired by index, so the scan stops at the end of the shorter one. The reach
  // is inclusive, and the earliest match wins even when a later point is nearer.
  for (size_t i = 0; i < RandomStartPoint_Edge.size() && i < RandomStartPoint_Edge_Face.size(); ++i) {
    auto* p = RandomStartPoint_Edge[i].get();
    if (p && platform::Vec3::Distance(p->transform().position(), _point) <= kFaceReach) return RandomStartPoint_Edge_Face[i];
  }
  if (RandomStartPoint_Edge_Face.empty()) return nullptr;
  return RandomStartPoint_Edge_Face.front();
}

platform::Ref<platform::SceneObject> MapDataHolder::GetEnterArea(const std::string& _dir) const {
  const Points* list = &NorthPoint;
  // The order of these tests decides, not the order of the letters: "SE" and "ES" both give the
  // south list. Case counts, so "south" matches nothing and keeps the north default.
  if (Has(_dir, "N"))
    list = &NorthPoint;
  else if (Has(_dir, "S"))
    list = &SouthPoint;
  else if (Has(_dir, "E"))
    list = &EastPoint;
  else if (Has(_dir, "W"))
    list = &WestPoint;
  if (list->empty()) return nullptr;
  return (*list)[static_cast<size_t>(Draw(list->size()))];
}

void MapDataHolder::Show(const Points& blocks, bool on) {
  for (const auto& b : blocks)
    if (auto* o = b.get()) o->SetActive(on);
}

void MapDataHolder::Put(const Texts& words, const std::string& s) {
  for (const auto& w : words)
    if (auto* label = w.get()) label->SetText(s);
}

void MapDataHolder::SetRoadII(float _y) {
  auto* road = RoadII.get();
  if (!road) return;
  platform::Vec3 p = road->transform().position();
  // Only the height changes, to one unit below the value given: 3 puts the road at 2.
  road->transform().SetPosition({p.x, _y - 1, p.z});
}

void MapDataHolder::SetRoadIPower(float _f) {
  auto* road = RoadI.get();
  if (!road) return;
  if (auto* mesh = road->Get<platform::MeshRenderer>())
    if (auto m = mesh->material()) m->SetFloat(kTopLight, _f);
}

// Without BigParent nothing is touched. With it, each list is cleared before its group is looked
// up, so a missing group leaves its lists empty. RandomStartPoint_Edge_Far is not filled here and
// keeps its entries.
void MapDataHolder::GetBackPoint() {
  auto* root = BigParent.get();
  if (!root) return;
  auto group = [root](const char* name) { return root->transform().Find(name); };
  auto children = [](platform::Transform* g) {
    std::vector<platform::SceneObject*> out;
    if (g)
      for (auto* c : g->children()) out.push_back(&c->object());
    return out;
  };
  GenPoint.clear();
  for (auto* c : children(group("GenPoint")))
    if (auto* box = c->Get<platform::BoxCollider>()) GenPoint.emplace_back(*box);
  auto fill = [&](Points& list, const char* name) {
    list.clear();
    for (auto* c : children(group(name))) list.emplace_back(*c);
  };
  fill(RandomStartPoint_Middle, "MiddlePoint");
  fill(RandomStartPoint_Edge, "EdgePoint");
  // The children must stand in the same order as those of "EdgePoint", because GetEdgeFacePoint
  // pairs the two lists by index.
  fill(RandomStartPoint_Edge_Face, "EdgeFacePoint");
  // A child whose name holds several side letters lands in several lists.
  auto bySide = [&](const char* name, Points& n, Points& s, Points& e, Points& w) {
    n.clear(), s.clear(), e.clear(), w.clear();
    for (auto* c : children(group(name))) {
      if (Has(c->name(), "N")) n.emplace_back(*c);
      if (Has(c->name(), "S")) s.emplace_back(*c);
      if (Has(c->name(), "E")) e.emplace_back(*c);
      if (Has(c->name(), "W")) w.emplace_back(*c);
    }
  };
  // Sorts the children already stored as edge start points a second time, by side, for
  // GetEnterArea.
  bySide("EdgePoint", NorthPoint, SouthPoint, EastPoint, WestPoint);
  bySide("Block", NorthBlock, SouthBlock, EastBlock, WestBlock);
  bySide("GateCamPos", NorthCamPos, SouthCamPos, EastCamPos, WestCamPos);
  NorthWord.clear(), SouthWord.clear(), EastWord.clear(), WestWord.clear();
  if (auto* words = group("Word"))
    for (auto* label : words->object().GetAllInChildren<platform::Label>(true)) {
      const std::string& n = label->object().name();
      // Here the letter must directly follow "Text_": "Text_NE" goes to the north list only, while
      // a block named "NE" goes to both north and east.
      if (Has(n, "Text_N")) NorthWord.emplace_back(*label);
      if (Has(n, "Text_S")) SouthWord.emplace_back(*label);
      if (Has(n, "Text_E")) EastWord.emplace_back(*label);
      if (Has(n, "Text_W")) WestWord.emplace_back(*label);
    }
}

}  // namespace game
