/*
 * Checks that a navigation mesh baked to a file can replace a build at run time, and that a build
 * takes over when the file can't be used. The fixture tests share one pattern: build a small
 * walled map on a reset engine, write it into a temporary folder, reset again, then build and
 * compare polygon counts and path corners with a plain build. The mesh, its counters and the log
 * are global state, so the order of resets, log clears and folder settings decides what each
 * expectation measures. The last test handles the file format alone, without an engine or a map.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshFile.h"

using namespace platform;

namespace {

constexpr const char* kMap = "Prefabs/Test/Walled";
const NavBuildSettings kSettings{.agentRadius = 0.5f, .cellSize = 0.25f};

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "navbake-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the writable buffer of a local string. Each
    // object gets its own folder, which keeps the cases apart.
    path = mkdtemp(t.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path, ec);
  }
  std::string file() const { return (path / NavMeshFile::FileName(kMap)).string(); }
  std::vector<char> Read() const {
    std::ifstream f(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  void Write(const std::vector<char>& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next read. An empty vector leaves a file of zero length.
    std::ofstream(file(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  }
};

// A floor with a wall across it; wallZ moves the wall.
void PlaceMap(float wallZ = 0) {
  auto& floor = SceneObject::Create("floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.Add<NavGeometry>().Set({.role = NavRole::Walkable, .size = {20, 1, 20}});
  auto& wall = SceneObject::Create("wall");
  wall.transform().SetPosition({0, 1, wallZ});
  wall.transform().SetEulerAngles({0, 20, 0});
  wall.Add<NavGeometry>().Set({.role = NavRole::Blocking, .size = {12, 2, 1}});
}

std::vector<Vec3> PathAcross() {
  NavPath path;
  // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(NavMesh::FindPath({1, 0, -5}, {-1, 0, 5}, path));
  return path.corners;
}

struct Built {
  std::vector<Vec3> corners;
  int polygons = 0;
};

// The mesh a plain build gives for the map, from a fresh engine.
Built PlainBuild(float wallZ = 0) {
  Engine::Reset();
  PlaceMap(wallZ);
  EXPECT_TRUE(NavMesh::Build(kSettings));
  return {PathAcross(), NavMesh::polygonCount()};
}

// Bakes the map into the folder from a fresh engine, as the baking tool does.
void Bake(const TempFolder& dir) {
  Engine::Reset();
  PlaceMap();
  ASSERT_TRUE(NavMesh::Build(kSettings));
  ASSERT_TRUE(NavMesh::WriteBaked(dir.path.string(), kMap));
}

class NavBakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::Clear();
  }
  void TearDown() override { Engine::Reset(); }
};

TEST_F(NavBakeTest, ABakedMapLoadsTheMeshABuildGivesWithoutBuilding) {
  const Built plain = PlainBuild();
  TempFolder dir;
  Bake(dir);
  Engine::Reset();
  Log::Clear();
  NavMesh::SetBakedFolder(dir.path.string());
  PlaceMap();
  ASSERT_TRUE(NavMesh::Build(kSettings, kMap));
  EXPECT_EQ(NavMesh::bakedCount(), 1);
  // The build made while baking doesn't count here: the reset after it put the counter back to
  // zero.
  EXPECT_EQ(NavMesh::buildCount(), 0);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
  EXPECT_TRUE(Log::Contains("baked polygons"));
  EXPECT_EQ(NavMesh::polygonCount(), plain.polygons);
  EXPECT_EQ(PathAcross(), plain.corners);
  // Placed again, the loaded mesh is kept like a built one.
  ASSERT_TRUE(NavMesh::Build(kSettings, kMap));
  EXPECT_EQ(NavMesh::reuseCount(), 1);
  EXPECT_EQ(NavMesh::bakedCount(), 1);
  EXPECT_EQ(PathAcross(), plain.corners);
}

TEST_F(NavBakeTest, AMissingOrCorruptBakedFileIsAnErrorAndOtherGeometryIsBuiltWithoutOne) {
  // Both references are taken before the loop, since every plain build resets the engine and would
  // wipe out a case's setup.
  const Built plain = PlainBuild();
  const Built moved = PlainBuild(2.0f);
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> spoil;
    float wallZ;
    const char* logged;
    int errors = 1;  // a placement whose geometry differs from the bake is no fault
  };
  const std::vector<Case> cases = {
      {"missing", [](const TempFolder& d) { std::filesystem::remove(d.file()); }, 0, "no baked mesh"},
      {"empty", [](const TempFolder& d) { d.Write({}); }, 0, "not a baked navigation mesh"},
      {"other kind",
       [](const TempFolder& d) {
         const std::string text = "a text file, not a mesh";
         d.Write({text.begin(), text.end()});
       },
       0, "not a baked navigation mesh"},
      {"cut short",
       [](const TempFolder& d) {
         auto b = d.Read();
         // Half the file still has its beginning, so it is recognised as a baked mesh and fails at
         // the checksum instead.
         b.resize(b.size() / 2);
         d.Write(b);
       },
       0, "checksum"},
      {"one byte changed",
       [](const TempFolder& d) {
         auto b = d.Read();
         // XOR with a nonzero mask flips one bit, so the byte changes whatever it held.
         b[b.size() / 2] ^= 0x10;
         d.Write(b);
       },
       0, "checksum"},
      {"other geometry", [](const TempFolder&) {}, 2.0f, "made from other geometry", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    Bake(dir);
    c.spoil(dir);
    Engine::Reset();
    Log::Clear();
    NavMesh::SetBakedFolder(dir.path.string());
    PlaceMap(c.wallZ);
    // A bake that can't be used doesn't fail the call: it still returns true, with one real build
    // and none loaded.
    ASSERT_TRUE(NavMesh::Build(kSettings, kMap));
    EXPECT_EQ(Log::Count(LogLevel::Error), c.errors);
    EXPECT_TRUE(Log::Contains(c.logged));
    EXPECT_EQ(NavMesh::bakedCount(), 0);
    EXPECT_EQ(NavMesh::buildCount(), 1);
    const Built& want = c.wallZ == 0 ? plain : moved;
    EXPECT_EQ(NavMesh::polygonCount(), want.polygons);
    EXPECT_EQ(PathAcross(), want.corners);
  }
}

TEST_F(NavBakeTest, WithoutABakedFolderOrNameTheMapIsBuiltQuietly) {
  TempFolder dir;
  Bake(dir);
  Engine::Reset();
  Log::Clear();
  PlaceMap();
  ASSERT_TRUE(NavMesh::Build(kSettings, kMap));  // no folder set
  EXPECT_EQ(NavMesh::buildCount(), 1);
  Engine::Reset();
  NavMesh::SetBakedFolder(dir.path.string());
  PlaceMap();
  ASSERT_TRUE(NavMesh::Build(kSettings));  // no name
  EXPECT_EQ(NavMesh::buildCount(), 1);
  EXPECT_EQ(NavMesh::bakedCount(), 0);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(NavBakeTest, BakingWithoutAMeshOrIntoAnUnwritableFolderFailsWithAnError) {
  TempFolder dir;
  // The fixture has just reset the engine and nothing has been built, so there is no mesh to write
  // and no file may appear.
  EXPECT_FALSE(NavMesh::WriteBaked(dir.path.string(), kMap));
  EXPECT_TRUE(Log::Contains("no mesh to bake"));
  EXPECT_FALSE(std::filesystem::exists(dir.file()));
  PlaceMap();
  ASSERT_TRUE(NavMesh::Build(kSettings));
  // Drops the error from the first attempt, so the count of one below belongs to the unwritable
  // folder alone.
  Log::Clear();
  EXPECT_FALSE(NavMesh::WriteBaked((dir.path / "no" / "such" / "folder").string(), kMap));
  EXPECT_TRUE(Log::Contains("was not baked"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST(NavMeshFileTest, AWrittenFileReadsBackWholeAndItsNameHasNoFolders) {
  TempFolder dir;
  NavMeshFile file{{1, 2, 0xffffffffu}, {9, 8, 7, 6}, 42};
  std::string why;
  ASSERT_TRUE(file.Write(dir.file(), why)) << why;
  NavMeshFile back;
  ASSERT_EQ(NavMeshFile::Read(dir.file(), back, why), NavMeshFile::ReadResult::Ok) << why;
  EXPECT_EQ(back.input, file.input);
  EXPECT_EQ(back.data, file.data);
  EXPECT_EQ(back.polygons, 42);
  EXPECT_FALSE(std::filesystem::exists(dir.file() + ".part"));
  EXPECT_EQ(NavMeshFile::FileName("Prefabs/City/City_1"), "Prefabs_City_City_1.navmesh");
  // A count beyond the bytes, with a checksum that matches, is still refused.
  auto bytes = dir.Read();
  // The file was written with three words, so a claim of 100 runs far past its end.
  bytes[8] = 100;  // the input's word count
  // 64-bit FNV-1a over everything but the last eight bytes, which hold the checksum itself. The
  // cast to unsigned char matters: a 0xff byte in a signed char would otherwise widen to all ones
  // and spoil the upper bits.
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i + 8 < bytes.size(); ++i) {
    h ^= static_cast<unsigned char>(bytes[i]);
    h *= 1099511628211ull;
  }
  // Stored lowest byte first: i = 0 writes bits 0 to 7 at size - 8, and i = 7 writes the top byte
  // at the very end.
  for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<char>(h >> (8 * i));
  dir.Write(bytes);
  // Filled with fives beforehand, so the last check shows that a refused read leaves the caller's
  // polygon count alone.
  NavMeshFile untouched{{5}, {5}, 5};
  EXPECT_EQ(NavMeshFile::Read(dir.file(), untouched, why), NavMeshFile::ReadResult::Corrupt);
  // This reason, not a checksum one, shows that the recomputed sum was accepted and the length
  // check did the refusing.
  EXPECT_NE(why.find("cut short"), std::string::npos);
  EXPECT_EQ(untouched.polygons, 5);
}

}  // namespace
