/*
 * Answers nearest-point, sliding and path queries on one process-wide Detour mesh. Install must
 * succeed first; before that, and after Clear, the queries return empty or invalid results.
 * Searches run through one shared filter, built from the area mask and area costs and kept until
 * either changes, and nearest-point answers are cached until the mesh goes. The queries write to
 * this shared state without locks, so calls must not overlap between threads.
 */
#include "platform/nav/NavQuery.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"

namespace platform {

namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxQueryNodes = 4096;

struct MeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// A nearest-point question, compared bit for bit: the same question on the
// same mesh has the same answer.
struct NearestKey {
  uint32_t bits[6];
  int32_t mask;
  // Seven four-byte fields leave no padding, so memcmp sees only real values. 0.0 and -0.0 count
  // as different questions, which costs only a second search.
  bool operator==(const NearestKey& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};
struct NearestHash {
  size_t operator()(const NearestKey& k) const {
    uint64_t h = static_cast<uint32_t>(k.mask);
    for (uint32_t b : k.bits) h = (h ^ b) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};
// Spawn points ask the same wide question battle after battle; agents ask
// ever new ones, so the cache starts over once it is this full.
constexpr size_t kMaxNearestCached = 4096;

struct State {
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  uint32_t version = 1;
  float costs[NavMesh::kAreaCount];
  // The filter of the last mask asked; rebuilt when the mask or a cost changes.
  dtQueryFilter filter;
  int32_t filterMask = 0;
  bool filterFresh = false;
  std::unordered_map<NearestKey, NavLocation, NearestHash> nearest;  // of the installed mesh
  State() { std::fill(std::begin(costs), std::end(costs), 1.0f); }
};

State& S() {
  static State* s = new State();  // outlives every agent at exit
  return *s;
}

const dtQueryFilter& Filter(int32_t areaMask) {
  State& s = S();
  if (s.filterFresh && s.filterMask == areaMask) return s.filter;
  dtQueryFilter& f = s.filter;
  // The mask's low 16 bits become Detour's include flags: 5 lets through areas 0 and 2, kAllAreas
  // (-1) gives 0xffff, and 0 lets nothing through. This works only if the mesh was built with flag
  // 1 << n on the polygons of area n.
  f.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
  f.setExcludeFlags(0);
  for (int i = 0; i < NavMesh::kAreaCount; ++i) f.setAreaCost(i, s.costs[i]);
  s.filterMask = areaMask;
  s.filterFresh = true;
  return f;
}

// Detour takes a point as three floats in a row, so Vec3 must keep x, y and z side by side.
const float* F(const Vec3& v) { return &v.x; }

}  // namespace

bool NavQuery::Install(unsigned char* data, int size) {
  // Clearing first means a failed install leaves no mesh rather than the old one, and the version
  // has moved on either way.
  Clear();
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    Log::Error("NavMesh: Detour could not load the built mesh");
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes))) {
    Log::Error("NavMesh: Detour could not create a query for the mesh");
    return false;
  }
  S().mesh = std::move(mesh);
  S().query = std::move(query);
  return true;
}

void NavQuery::Clear() {
  // The query points into the mesh, so it goes first. Cached answers hold polygon references of
  // that mesh and would mislead on the next one. Area costs do not depend on the mesh and carry
  // over.
  S().query.reset();
  S().mesh.reset();
  S().nearest.clear();
  S().version++;
}

bool NavQuery::ready() { return S().query != nullptr; }
uint32_t NavQuery::version() { return S().version; }

int NavQuery::polygonCount() {
  if (!S().mesh) return 0;
  const dtNavMesh& m = *S().mesh;
  int n = 0;
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* t = m.getTile(i);
    if (t && t->header) n += t->header->polyCount;
  }
  return n;
}

NavLocation NavQuery::Nearest(Vec3 point, Vec3 halfExtents, int32_t areaMask) {
  NavLocation out;
  if (!ready()) return out;
  State& s = S();
  const NearestKey key{{std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y),
                        std::bit_cast<uint32_t>(point.z), std::bit_cast<uint32_t>(halfExtents.x),
                        std::bit_cast<uint32_t>(halfExtents.y), std::bit_cast<uint32_t>(halfExtents.z)},
                       areaMask};
  if (auto it = s.nearest.find(key); it != s.nearest.end()) return it->second;
  dtPolyRef ref = 0;
  Vec3 nearest;
  // Detour reports success with a zero ref when the box holds no matching polygon, so both are
  // tested. A miss is cached like a hit.
  if (!dtStatusFailed(s.query->findNearestPoly(F(point), F(halfExtents), &Filter(areaMask), &ref, &nearest.x)) &&
      ref) {
    out.poly = ref;
    out.point = nearest;
  }
  if (s.nearest.size() >= kMaxNearestCached) s.nearest.clear();
  s.nearest.emplace(key, out);
  return out;
}

NavLocation NavQuery::MoveAlong(const NavLocation& from, Vec3 to, int32_t areaMask) {
  // A location without a polygon, or with one this mesh does not know, gives an empty location; a
  // move that Detour fails gives back the start unchanged.
  if (!ready() || !from.poly || !S().mesh->isValidPolyRef(static_cast<dtPolyRef>(from.poly))) return {};
  const dtQueryFilter& f = Filter(areaMask);
  dtPolyRef visited[16];
  int nvisited = 0;
  Vec3 result;
  dtPolyRef start = static_cast<dtPolyRef>(from.poly);
  if (dtStatusFailed(S().query->moveAlongSurface(start, F(from.point), F(to), &f, &result.x, visited, &nvisited, 16)))
    return from;
  NavLocation out;
  out.poly = nvisited > 0 ? visited[nvisited - 1] : start;
  out.point = result;
  float h = 0;
  // The slide does not follow the surface's height, so y is looked up on the last polygon; if that
  // fails, the slide's own y stays.
  if (dtStatusSucceed(S().query->getPolyHeight(static_cast<dtPolyRef>(out.poly), &result.x, &h))) out.point.y = h;
  return out;
}

NavPathStatus NavQuery::FindCorners(const NavLocation& from, const NavLocation& to, int32_t areaMask,
                                    std::vector<Vec3>& corners) {
  corners.clear();
  if (!ready() || !from.poly || !to.poly) return NavPathStatus::Invalid;
  const dtQueryFilter& f = Filter(areaMask);
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  dtStatus st = S().query->findPath(static_cast<dtPolyRef>(from.poly), static_cast<dtPolyRef>(to.poly),
                                    F(from.point), F(to.point), &f, polys, &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return NavPathStatus::Invalid;
  // When the target cannot be reached the corridor ends elsewhere: polygons 3, 4, 7 for a target
  // on 9 give Partial, and the end moves onto 7. Comparing the last polygon also catches a
  // corridor cut off at kMaxPathPolys.
  bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[npolys - 1] != static_cast<dtPolyRef>(to.poly);
  Vec3 end = to.point;
  if (partial) {
    // The end moves to the reachable point nearest to the target.
    if (dtStatusFailed(S().query->closestPointOnPoly(polys[npolys - 1], F(to.point), &end.x, nullptr)))
      return NavPathStatus::Invalid;
  }
  // The corridor is only a chain of polygons; findStraightPath pulls a line tight through it and
  // packs corners as x, y, z, so corner 2 sits at 6, 7 and 8.
  float straight[kMaxCorners * 3];
  int ncorners = 0;
  if (dtStatusFailed(S().query->findStraightPath(F(from.point), F(end), polys, npolys, straight, nullptr, nullptr,
                                                 &ncorners, kMaxCorners)) ||
      ncorners == 0)
    return NavPathStatus::Invalid;
  corners.reserve(ncorners);
  for (int i = 0; i < ncorners; ++i) corners.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
  return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

int32_t NavQuery::AreaOf(uint64_t poly) {
  if (!ready()) return -1;
  unsigned char area = 0;
  if (dtStatusFailed(S().mesh->getPolyArea(static_cast<dtPolyRef>(poly), &area))) return -1;
  return area;
}

void NavQuery::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= NavMesh::kAreaCount) {
    Log::Errorf("NavMesh: area {} is out of range 0..{}", area, NavMesh::kAreaCount - 1);
    return;
  }
  // Written as a negation so that NaN is caught too. Below 1, Detour's straight-line estimate
  // could exceed the real cost and the search could miss the cheapest path.
  if (!(cost >= 1.0f)) {
    Log::Errorf("NavMesh: area cost {} for area {} is below 1; using 1", cost, area);
    cost = 1.0f;
  }
  S().costs[area] = cost;
  // Without this, a query with an unchanged mask would keep using the old cost. The nearest-point
  // cache can stay, since that search goes by flags and distance, not cost.
  S().filterFresh = false;
}

float NavQuery::AreaCost(int area) {
  if (area < 0 || area >= NavMesh::kAreaCount) return 1.0f;
  return S().costs[area];
}

void NavQuery::ResetAreaCosts() {
  std::fill(std::begin(S().costs), std::end(S().costs), 1.0f);
  S().filterFresh = false;
}

}  // namespace platform
