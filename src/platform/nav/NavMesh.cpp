/*
 * Collects the scene's enabled navigation geometry, voxelises it with Recast, packs the result
 * with Detour and hands it to NavQuery, which answers the point and path queries. Before the
 * costly stages, Build turns its whole input into a bit key and looks for that key in a small
 * cache in memory, then in a baked file. All of this shares one static State, and while a mesh is
 * built its data is the last cache entry, which WriteBaked relies on. Queries need a successful
 * Build first; a failed one leaves no mesh, because the old one is cleared at the start.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Quat.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshFile.h"
#include "platform/nav/NavQuery.h"

namespace platform {

namespace {

// A built mesh kept by the exact input it came from: the same map placed
// again (a floor's city after the next, a stage's ground) is not rebuilt.
// The data is Detour's as packed, before a mesh linked it in place.
struct CachedMesh {
  // The full key is kept rather than a hash, so two different inputs cannot be taken for each
  // other.
  std::vector<uint32_t> input;
  std::vector<unsigned char> data;
  int polygons = 0;
};
// When this many are kept, the front entry is dropped before a new one is added, so a fifth
// distinct input pushes out the least recently used mesh.
constexpr size_t kCachedMeshes = 4;

struct State {
  NavBuildSettings settings;
  bool built = false;
  std::string areaNames[NavMesh::kAreaCount];
  std::vector<CachedMesh> cache;  // most recently used last
  // The three counters follow the three ways Build can succeed: built by Recast, reused from the
  // cache, or loaded from a baked file. A successful Build raises exactly one of them.
  int64_t builds = 0;
  int64_t reuses = 0;
  int64_t baked = 0;
  std::string bakedFolder;
  State() { areaNames[0] = "Walkable"; }
};

// Made on first use and not deleted, with the reset hook registered once alongside it. The hook
// calls S() itself, which works because it runs later, when the static is already set.
State& S() {
  static State* s = [] {
    auto* st = new State();
    Engine::AddResetHook([] {
      NavMesh::Clear();
      // This drops the cache, the counters, the area names and the baked folder as well, so a
      // folder has to be set again after a reset.
      S() = State();
      NavQuery::ResetAreaCosts();
    });
    return st;
  }();
  return *s;
}

}  // namespace

// Recast's allocations, freed on every way out of Build.
namespace {
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Each pointer stays null until its stage allocates it. Recast's free functions accept null, so
// Build can return after any stage.
struct RecastBuild {
  rcHeightfield* hf = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~RecastBuild() {
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};
// The limit is on width times depth, not on either side. With cells of 0.25 a square map reaches
// it at 1024 units a side.
constexpr int kMaxGridCells = 4096 * 4096;

// A box as placed in the world: what rasterising it reads from its transform.
struct PlacedBox {
  Vec3 lo, hi;          // local corners
  Vec3 l0, lx, ly, lz;  // world to local: one point and three axis images
  float wmin[3], wmax[3];  // world bounds
  float topTilt;        // degrees the flattest face is off level
  unsigned char area;
};

PlacedBox PlaceBox(const NavGeometry& g, unsigned char area) {
  const Transform& t = g.transform();
  const NavGeometry::Def& d = g.def();
  PlacedBox b{};
  b.area = area;
  // A negative size would put lo above hi, and the range test for axes parallel to the column in
  // RasterizeBox could then not pass.
  b.lo = d.center - Abs(d.size) * 0.5f;
  b.hi = d.center + Abs(d.size) * 0.5f;
  // The inverse transform is affine, so four sample points describe it fully: world p maps to l0 +
  // lx * p.x + ly * p.y + lz * p.z. RasterizeBox uses this for each cell instead of calling the
  // transform.
  b.l0 = t.InverseTransformPoint({0, 0, 0});
  b.lx = t.InverseTransformPoint({1, 0, 0}) - b.l0;
  b.ly = t.InverseTransformPoint({0, 1, 0}) - b.l0;
  b.lz = t.InverseTransformPoint({0, 0, 1}) - b.l0;
  Quat q = t.rotation();
  float best = 0;
  // The height part of a rotated unit axis is the cosine of its angle to vertical. Taking the
  // largest of the three means that a box rolled onto its side by 90 degrees still counts as
  // level.
  for (Vec3 axis : {Vec3::right(), Vec3::up(), Vec3::forward()}) best = std::max(best, std::fabs((q * axis).y));
  // A best of 0.866 gives about 30 degrees. The min keeps a value rounded to just over 1 from
  // making acos return NaN.
  b.topTilt = std::acos(std::min(best, 1.0f)) * 57.29578f;
  // The bounds start inside out, so the first corner replaces both ends.
  for (int k = 0; k < 3; ++k) {
    b.wmin[k] = 1e30f;
    b.wmax[k] = -1e30f;
  }
  for (int i = 0; i < 8; ++i) {
    Vec3 w = t.TransformPoint({(i & 1) ? b.hi.x : b.lo.x, (i & 2) ? b.hi.y : b.lo.y, (i & 4) ? b.hi.z : b.lo.z});
    for (int k = 0; k < 3; ++k) {
      b.wmin[k] = std::min(b.wmin[k], w[k]);
      b.wmax[k] = std::max(b.wmax[k], w[k]);
    }
  }
  return b;
}

// A box fills every column it covers from its underside to its top; the top
// is walkable when the box is walkable and its top face flat enough.
bool RasterizeBox(rcContext* ctx, const PlacedBox& b, const rcConfig& cfg, rcHeightfield& hf) {
  // Clips the vertical line through each cell centre against the box's three pairs of local
  // planes, and the height range that is left becomes the span. A cell whose centre misses the box
  // gets no span, even when the box overlaps its edge.
  const Vec3 lo = b.lo, hi = b.hi, l0 = b.l0, lx = b.lx, ly = b.ly, lz = b.lz;
  const float* wmin = b.wmin;
  const float* wmax = b.wmax;
  unsigned char area = b.area;
  // A box that is too steep still adds its spans, but as solid matter without a walkable top. The
  // small slack keeps rounding from rejecting a box exactly at the limit.
  if (area != RC_NULL_AREA && b.topTilt > cfg.walkableSlopeAngle + 1e-3f) area = RC_NULL_AREA;
  // The world bounds narrow the loop to the cells the box can touch, clamped to the grid. Here
  // cfg.height counts cells along z and is not a vertical measure.
  int x0 = std::max(0, static_cast<int>(std::floor((wmin[0] - cfg.bmin[0]) / cfg.cs)));
  int x1 = std::min(cfg.width - 1, static_cast<int>(std::floor((wmax[0] - cfg.bmin[0]) / cfg.cs)));
  int z0 = std::max(0, static_cast<int>(std::floor((wmin[2] - cfg.bmin[2]) / cfg.cs)));
  int z1 = std::min(cfg.height - 1, static_cast<int>(std::floor((wmax[2] - cfg.bmin[2]) / cfg.cs)));
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      float wx = cfg.bmin[0] + (x + 0.5f) * cfg.cs, wz = cfg.bmin[2] + (z + 0.5f) * cfg.cs;
      // The vertical line through the cell centre, in local space: base + ly * y.
      Vec3 base = l0 + lx * wx + lz * wz;
      // The range starts practically unbounded, and each pair of planes can only shrink it.
      float ymin = -1e30f, ymax = 1e30f;
      bool inside = true;
      for (int k = 0; k < 3 && inside; ++k) {
        // The line runs parallel to these two planes, so dividing by ly[k] would blow up; it lies
        // between them for its whole length or not at all. In an upright box, x and z take this
        // branch and y alone sets the heights.
        if (std::fabs(ly[k]) < 1e-9f) {
          inside = base[k] >= lo[k] && base[k] <= hi[k];
          continue;
        }
        float a = (lo[k] - base[k]) / ly[k], b = (hi[k] - base[k]) / ly[k];
        // Where the local axis points down, the line meets the hi plane first, so the two
        // crossings are put in order.
        if (a > b) std::swap(a, b);
        ymin = std::max(ymin, a);
        ymax = std::min(ymax, b);
        // An empty range means that the line leaves one pair of planes before it enters another,
        // so it passes the box by.
        inside = ymin <= ymax;
      }
      if (!inside) continue;
      // Slack for rounding, so a top on a whole cell height stays on it; and one
      // cell over the top, as Recast's own triangle rasteriser leaves it.
      int smin = static_cast<int>(std::floor((ymin - cfg.bmin[1]) / cfg.ch + 1e-3f));
      // With a cell height of 0.05 and the grid floor at 0, a top at 0.5 is cell 10: the slack
      // holds the ceiling at 10 and the extra cell makes it 11. Build later lowers the finished
      // surface by one cell height to make up for it.
      int smax = static_cast<int>(std::ceil((ymax - cfg.bmin[1]) / cfg.ch - 1e-3f)) + 1;
      smin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT);
      smax = std::clamp(smax, smin + 1, RC_SPAN_MAX_HEIGHT);
      if (!rcAddSpan(ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), area,
                     cfg.walkableClimb))
        return false;
    }
  }
  return true;
}
// The build's whole input as bits, so equal inputs (and only they) match.
class InputKey {
 public:
  // Bits are compared, not values: 0.0 and -0.0 count as different, and a NaN matches itself.
  // Copying with memcpy is the well-defined way to read a float's bits.
  void Add(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    bits_.push_back(u);
  }
  void Add(int v) { bits_.push_back(static_cast<uint32_t>(v)); }
  void Add(Vec3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  template <typename T>
  void AddAll(const std::vector<T>& values) {
    // The count goes first to mark where a list ends. Without it, the lists {1, 2} and {3} would
    // give the same bits as {1} and {2, 3}.
    Add(static_cast<int>(values.size()));
    for (const T& v : values) Add(v);
  }
  // Returned as a mutable reference so that Build can move the bits into the cache entry.
  std::vector<uint32_t>& bits() { return bits_; }

 private:
  std::vector<uint32_t> bits_;
};

}  // namespace

int64_t NavMesh::buildCount() { return S().builds; }
int64_t NavMesh::reuseCount() { return S().reuses; }
int64_t NavMesh::bakedCount() { return S().baked; }
// While the folder is empty, Build does not look for baked meshes.
void NavMesh::SetBakedFolder(std::string folder) { S().bakedFolder = std::move(folder); }
const std::string& NavMesh::bakedFolder() { return S().bakedFolder; }

namespace {

// Installs a copy of packed data; the kept copy stays with its owner.
bool InstallCopy(const std::vector<unsigned char>& data) {
  // The buffer comes from Detour's allocator to pair with dtFree. Once Install succeeds it is no
  // longer this function's to free; after a failure it still is.
  auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
  if (!copy) return false;
  std::memcpy(copy, data.data(), data.size());
  if (NavQuery::Install(copy, static_cast<int>(data.size()))) return true;
  dtFree(copy);
  return false;
}

// The map's baked mesh, when it was made from exactly this input.
bool InstallBaked(State& st, std::vector<uint32_t>& input, const std::string& mapPath) {
  // Each failure below returns false with `input` and the cache unchanged, so Build can carry on
  // and make the mesh itself.
  const std::string file = st.bakedFolder + "/" + NavMeshFile::FileName(mapPath);
  NavMeshFile baked;
  std::string why;
  switch (NavMeshFile::Read(file, baked, why)) {
    case NavMeshFile::ReadResult::Missing:
      Log::Errorf("NavMesh: no baked mesh for '{}' ({}); building it", mapPath, why);
      return false;
    case NavMeshFile::ReadResult::Corrupt:
      Log::Errorf("NavMesh: the baked mesh for '{}' is unusable ({}); building it", mapPath, why);
      return false;
    case NavMeshFile::ReadResult::Ok:
      break;
  }
  // The file holds the complete key it was made from, so one moved corner or one changed setting
  // is enough to turn it down.
  if (baked.input != input) {
    // Not a fault: the scene holds more than the map alone (a town with its
    // buildings and people, a map changed in play).
    Log::Infof("NavMesh: the baked mesh for '{}' was made from other geometry; building it", mapPath);
    return false;
  }
  if (!InstallCopy(baked.data)) {
    Log::Errorf("NavMesh: the baked mesh for '{}' could not be installed; building it", mapPath);
    return false;
  }
  // From here the load has succeeded. The mesh joins the cache like a built one, so the next Build
  // with the same input reuses it without reading the file.
  if (st.cache.size() >= kCachedMeshes) st.cache.erase(st.cache.begin());
  st.cache.push_back({std::move(input), std::move(baked.data), baked.polygons});
  st.built = true;
  ++st.baked;
  Log::Infof("NavMesh: loaded the {} baked polygons of '{}'", baked.polygons, mapPath);
  return true;
}

}  // namespace

bool NavMesh::WriteBaked(const std::string& folder, const std::string& mapPath) {
  State& st = S();
  // A successful Build leaves its entry at the back of the cache, so back() is the mesh in use.
  // After a failed Build or a Clear the back entry may be an older mesh, which is why built() is
  // checked first.
  if (!built() || st.cache.empty()) {
    Log::Errorf("NavMesh: no mesh to bake for '{}'", mapPath);
    return false;
  }
  const CachedMesh& now = st.cache.back();
  // The key is written along with the data, since InstallBaked compares it with the scene before
  // using the file.
  NavMeshFile file{now.input, now.data, now.polygons};
  std::string why;
  if (!file.Write(folder + "/" + NavMeshFile::FileName(mapPath), why)) {
    Log::Errorf("NavMesh: the mesh of '{}' was not baked: {}", mapPath, why);
    return false;
  }
  return true;
}

bool NavMesh::Build(const NavBuildSettings& in) { return Build(in, std::string()); }

bool NavMesh::Build(const NavBuildSettings& in, const std::string& bakedAs) {
  State& st = S();
  // The old mesh goes first, so that if a later step fails, built() is false instead of vouching
  // for an outdated scene. The cache is not touched.
  Clear();
  NavBuildSettings s = in;
  s.agentRadius = std::max(s.agentRadius, 0.0f);
  s.agentHeight = std::max(s.agentHeight, 0.1f);
  s.maxSlope = std::clamp(s.maxSlope, 0.0f, 89.0f);
  s.stepHeight = std::max(s.stepHeight, 0.0f);
  // Written as a negated test so that NaN also takes the default. A radius of 0.5 gives cells of
  // 0.25, and a very small radius stops at 0.05 to keep the grid from exploding.
  if (!(s.cellSize > 0)) s.cellSize = std::max(s.agentRadius * 0.5f, 0.05f);
  if (!(s.cellHeight > 0)) s.cellHeight = 0.05f;
  // The corrected values are stored, not the caller's, and FindPath takes its search range from
  // them.
  st.settings = s;

  // Meshes go in as triangles; boxes as solid columns (their insides are not floors).
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  std::vector<float> boxCorners;
  std::vector<PlacedBox> boxes;
  int sources = 0;
  for (NavGeometry* g : FindAll<NavGeometry>()) {
    if (!g->enabled()) continue;
    unsigned char area = 0;
    if (g->role() == NavRole::Walkable) {
      int32_t a = g->area();
      if (a < 0 || a >= kAreaCount) {
        Log::Errorf("NavGeometry on '{}': area {} is out of range; using 0", g->object().name(), a);
        a = 0;
      }
      // Recast reserves 0 for the null area, so areas are shifted up by one: area 0 goes in as 1
      // and area 3 as 4, while blocking geometry keeps 0. The shift is undone once the polygons
      // exist.
      area = static_cast<unsigned char>(a + 1);
    }
    if (!g->def().mesh) {
      std::vector<int> unused;
      g->AppendTriangles(boxCorners, unused);  // its corners, for the bounds
      boxes.push_back(PlaceBox(*g, area));
      ++sources;
      continue;
    }
    size_t before = tris.size();
    g->AppendTriangles(verts, tris);
    size_t added = (tris.size() - before) / 3;
    // A broken or empty mesh adds no triangles and does not count as a source.
    if (added == 0) continue;
    ++sources;
    // One entry per triangle, in the order of tris, as the rasteriser expects.
    areas.insert(areas.end(), added, area);
  }
  if (sources == 0) {
    Log::Error("NavMesh: no navigation geometry in the scene; nothing built");
    return false;
  }
  int nverts = static_cast<int>(verts.size() / 3);
  int ntris = static_cast<int>(tris.size() / 3);

  // Whatever the stages below read from the scene or the settings has to go into the key; a value
  // left out would let a changed map reuse an old mesh. Order counts too, so the same sources
  // listed in another order are a different input.
  InputKey key;
  for (float v : {s.agentRadius, s.agentHeight, s.maxSlope, s.stepHeight, s.cellSize, s.cellHeight, s.minRegionArea})
    key.Add(v);
  key.AddAll(verts);
  key.AddAll(tris);
  key.Add(static_cast<int>(areas.size()));
  for (unsigned char a : areas) key.Add(int{a});
  key.AddAll(boxCorners);
  key.Add(static_cast<int>(boxes.size()));
  for (const PlacedBox& b : boxes) {
    for (Vec3 v : {b.lo, b.hi, b.l0, b.lx, b.ly, b.lz}) key.Add(v);
    for (int k = 0; k < 3; ++k) {
      key.Add(b.wmin[k]);
      key.Add(b.wmax[k]);
    }
    key.Add(b.topTilt);
    key.Add(int{b.area});
  }
  for (size_t i = 0; i < st.cache.size(); ++i) {
    if (st.cache[i].input != key.bits()) continue;
    // The entry is taken out and put back at the end, which marks it as the most recently used.
    // The polygon count is read before the entry is moved away, as the log line needs it.
    CachedMesh hit = std::move(st.cache[i]);
    st.cache.erase(st.cache.begin() + static_cast<std::ptrdiff_t>(i));
    const int polygons = hit.polygons;
    const bool installed = InstallCopy(hit.data);
    st.cache.push_back(std::move(hit));
    if (!installed) {
      Log::Error("NavMesh: the kept mesh could not be installed");
      return false;
    }
    st.built = true;
    ++st.reuses;
    Log::Infof("NavMesh: reused the {} polygons built for the same geometry", polygons);
    return true;
  }
  if (!bakedAs.empty() && !st.bakedFolder.empty()) {
    // InstallBaked moves from its argument when it succeeds, so it gets a copy, and the key stays
    // whole for the new cache entry if the mesh has to be built.
    std::vector<uint32_t> input = key.bits();
    if (InstallBaked(st, input, bakedAs)) return true;
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Sizes become cell counts, rounded against the agent: height and radius up, climb down. With
  // cells 0.25 wide and 0.05 high, a radius of 0.3 becomes 2 cells and a step of 0.33 becomes 6.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are given in square units and divided by the area of one cell: at a cell size of 0.25,
  // the 20 used for merging below comes to 320 cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
  // Six is the most vertices Detour accepts in a polygon, so a larger value would make the packing
  // fail.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  {
    std::vector<float> all = verts;
    all.insert(all.end(), boxCorners.begin(), boxCorners.end());
    rcCalcBounds(all.data(), static_cast<int>(all.size() / 3), cfg.bmin, cfg.bmax);
  }
  // Heights on whole multiples of the cell height (floors at 0, 0.5, 1...) come out exact.
  cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch;
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // The product is taken in 64 bits because a huge map with tiny cells would overflow an int:
  // 60000 by 60000 is already 3.6 billion.
  if (int64_t(cfg.width) * cfg.height > kMaxGridCells || cfg.width <= 0 || cfg.height <= 0) {
    Log::Errorf("NavMesh: the map needs a {}x{} grid at cell size {}; raise the cell size", cfg.width, cfg.height,
                cfg.cs);
    return false;
  }

  rcContext ctx(false);
  RecastBuild rb;
  // Walkable sources keep their area only where they are flat enough.
  std::vector<unsigned char> slopeOk(ntris, 0);
  // Recast looks at the upward part of each normal, which is why AppendTriangles turns walkable
  // triangles face up. A scene made only of boxes has no triangles and skips this call.
  if (ntris > 0)
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, slopeOk.data());
  // Triangles that are too steep stay in the input as obstacles and only lose their area.
  for (int i = 0; i < ntris; ++i)
    if (slopeOk[i] == 0) areas[i] = RC_NULL_AREA;

  rb.hf = rcAllocHeightfield();
  if (!rb.hf || !rcCreateHeightfield(&ctx, *rb.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
      (ntris > 0 &&
       !rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *rb.hf, cfg.walkableClimb))) {
    Log::Error("NavMesh: Recast could not rasterise the geometry");
    return false;
  }
  // Boxes go into the same heightfield as the triangles, so overlapping sources merge column by
  // column before any filtering.
  for (const PlacedBox& b : boxes)
    if (!RasterizeBox(&ctx, b, cfg, *rb.hf)) {
      Log::Error("NavMesh: Recast could not rasterise the geometry");
      return false;
    }
  // The order matters. The first filter can make a null span walkable when it is within a climb of
  // a walkable one below, such as a kerb; the next two then take away ledges and places without
  // headroom, including ones the first filter let in.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *rb.hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rb.hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *rb.hf);
  rb.chf = rcAllocCompactHeightfield();
  // The conditions run left to right, each stage needing the one before. Erosion pulls the
  // walkable border in by the agent's radius, so a path can treat the agent as a point, and the
  // regions are grown from the distance field.
  if (!rb.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rb.hf, *rb.chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *rb.chf) || !rcBuildDistanceField(&ctx, *rb.chf) ||
      !rcBuildRegions(&ctx, *rb.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Log::Error("NavMesh: Recast could not build the walkable regions");
    return false;
  }
  rb.cset = rcAllocContourSet();
  rb.pmesh = rcAllocPolyMesh();
  rb.dmesh = rcAllocPolyMeshDetail();
  if (!rb.cset || !rb.pmesh || !rb.dmesh ||
      !rcBuildContours(&ctx, *rb.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *rb.cset) ||
      !rcBuildPolyMesh(&ctx, *rb.cset, cfg.maxVertsPerPoly, *rb.pmesh) ||
      !rcBuildPolyMeshDetail(&ctx, *rb.pmesh, *rb.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *rb.dmesh)) {
    Log::Error("NavMesh: Recast could not build the polygons");
    return false;
  }
  if (rb.pmesh->npolys == 0) {
    Log::Error("NavMesh: no walkable area left (too steep, too narrow for the agent, or all blocked)");
    return false;
  }
  std::vector<unsigned short> flags(rb.pmesh->npolys);
  for (int i = 0; i < rb.pmesh->npolys; ++i) {
    // Undoes the shift by one, with anything out of range falling back to area 0. Each area also
    // gets its own flag bit: a stored 4 becomes area 3 with flag 8.
    int a = rb.pmesh->areas[i] > 0 && rb.pmesh->areas[i] <= kAreaCount ? rb.pmesh->areas[i] - 1 : 0;
    rb.pmesh->areas[i] = static_cast<unsigned char>(a);
    flags[i] = static_cast<unsigned short>(1u << a);
  }

  // Recast puts the surface one cell height above the voxel tops; bring it down onto them.
  for (int i = 0; i < rb.dmesh->nverts; ++i) rb.dmesh->verts[3 * i + 1] -= cfg.ch;
  dtNavMeshCreateParams params{};
  params.verts = rb.pmesh->verts;
  params.vertCount = rb.pmesh->nverts;
  params.polys = rb.pmesh->polys;
  params.polyAreas = rb.pmesh->areas;
  params.polyFlags = flags.data();
  params.polyCount = rb.pmesh->npolys;
  params.nvp = rb.pmesh->nvp;
  params.detailMeshes = rb.dmesh->meshes;
  params.detailVerts = rb.dmesh->verts;
  params.detailVertsCount = rb.dmesh->nverts;
  params.detailTris = rb.dmesh->tris;
  params.detailTriCount = rb.dmesh->ntris;
  // Detour takes these in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.stepHeight;
  rcVcopy(params.bmin, rb.pmesh->bmin);
  rcVcopy(params.bmax, rb.pmesh->bmax);
  // Polygon vertices are stored as cell offsets from bmin, so lowering the bounds lowers them all.
  // Detail vertices are absolute heights, which is why they were moved one by one above.
  params.bmin[1] -= cfg.ch;
  params.bmax[1] -= cfg.ch;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Error("NavMesh: Detour could not pack the mesh (too many vertices for one tile?)");
    return false;
  }
  // The copy has to be taken before Install, because linking changes the data in place and the
  // cache needs it as packed.
  CachedMesh kept{std::move(key.bits()), std::vector<unsigned char>(data, data + size), rb.pmesh->npolys};
  // On success the buffer passes to NavQuery; on failure it is still owned here and has to be
  // freed.
  if (!NavQuery::Install(data, size)) {
    dtFree(data);
    return false;
  }
  if (st.cache.size() >= kCachedMeshes) st.cache.erase(st.cache.begin());
  st.cache.push_back(std::move(kept));
  st.built = true;
  ++st.builds;
  Log::Infof("NavMesh: built {} polygons from {} sources ({} triangles)", rb.pmesh->npolys, sources, ntris);
  return true;
}

// The cache and the settings stay, so building the same scene again after a Clear can reuse the
// kept mesh.
void NavMesh::Clear() {
  NavQuery::Clear();
  S().built = false;
}

bool NavMesh::built() { return S().built && NavQuery::ready(); }
const NavBuildSettings& NavMesh::settings() { return S().settings; }
int NavMesh::polygonCount() { return NavQuery::polygonCount(); }

NavPoint NavMesh::NearestPoint(Vec3 point, float maxDistance, int32_t areaMask) {
  NavPoint out;
  // The negated comparison turns away a NaN distance along with negative ones.
  if (!built() || !(maxDistance >= 0) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
      !std::isfinite(point.z))
    return out;
  // The cap keeps the search box finite even when the caller passes infinity.
  float d = std::min(maxDistance, 1e5f);
  NavLocation loc = NavQuery::Nearest(point, {d, d, d}, areaMask);
  if (!loc) return out;
  float dist = Vec3::Distance(point, loc.point);
  // The search covers a cube, whose corners lie farther away than maxDistance. With a limit of 1,
  // a point off by 0.9 on two axes is inside the cube but about 1.27 away, so it is refused.
  if (dist > maxDistance) return out;
  out.found = true;
  out.point = loc.point;
  out.distance = dist;
  out.area = NavQuery::AreaOf(loc.poly);
  return out;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, int32_t areaMask, NavPath& path) {
  // Cleared before any check, so a failed call does not leave the caller's previous path behind.
  path.Clear();
  auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  if (!built() || !finite(from) || !finite(to)) return false;
  const NavBuildSettings& s = S().settings;
  // The same rule as NavAgent::SearchExtents, but with the sizes the mesh was built for: a radius
  // of 0.5 and a height of 2 search 1 unit sideways and 2 up and down.
  Vec3 ext{std::max(2 * s.agentRadius, 1.0f), std::max(s.agentHeight, 2.0f), std::max(2 * s.agentRadius, 1.0f)};
  NavLocation a = NavQuery::Nearest(from, ext, areaMask);
  NavLocation b = NavQuery::Nearest(to, ext, areaMask);
  if (!a || !b) return false;
  path.status = NavQuery::FindCorners(a, b, areaMask, path.corners);
  if (path.status == NavPathStatus::Invalid) path.corners.clear();
  return path.status != NavPathStatus::Invalid;
}

void NavMesh::SetAreaCost(int area, float cost) { NavQuery::SetAreaCost(area, cost); }
float NavMesh::GetAreaCost(int area) { return NavQuery::AreaCost(area); }

void NavMesh::SetAreaName(int area, std::string name) {
  if (area < 0 || area >= kAreaCount) {
    Log::Errorf("NavMesh: area {} is out of range 0..{}", area, kAreaCount - 1);
    return;
  }
  S().areaNames[area] = std::move(name);
}

int NavMesh::GetAreaFromName(std::string_view name) {
  // Areas without a name hold empty strings, so an empty query would otherwise match the first of
  // them. When two areas share a name, the lower number is returned.
  if (name.empty()) return -1;
  for (int i = 0; i < kAreaCount; ++i)
    if (S().areaNames[i] == name) return i;
  return -1;
}

}  // namespace platform
