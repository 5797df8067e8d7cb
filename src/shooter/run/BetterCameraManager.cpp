/*
 * Plays camera shots one after another on a two-part rig: this object is the pivot, and the
 * carrier camera hangs from it at a local offset. The Add and Do methods only queue closures in
 * job; Play starts the list, and a shot's last tween calls NextJob until the list runs out, when
 * the player's camera comes back and EndAction runs. Tween ids gathered by Track let Stop, Pause
 * and Resume reach a running shot. A second instance, marked by isVarurAdar, runs the same list in
 * timed cycles and photographs the city once in each, storing PNG files that GetRandomPhoto later
 * reads back.
 */
#include "shooter/run/BetterCameraManager.h"

#include "data/SceneWiring.h"
#include "data/UserSetting.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/device/DataFiles.h"
#include "platform/device/Png.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/run/PlayerController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

// The counter is shared by both instances, so an id handed out here never names a tween of the
// other one. The first id is 7127001, which leaves 0 free to mean no tween.
int32_t NewTweenId() {
  static int32_t next = 7127000;
  return ++next;
}

void ShowObject(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

void PlayerCamera(bool on) {
  if (auto* player = PlayerController::GetInstance().get()) ShowObject(player->TheCam, on);
}

// A coin toss then a draw in [lo, hi] or [-hi, -lo].
float Offset(float lo, float hi) {
  // The result keeps at least lo away from zero on either side. Offset(10, 18) gives 10 to 18 or
  // -18 to -10, so a camera path never starts or ends right over its subject.
  return platform::Random::IntRange(0, 2) == 1 ? platform::Random::FloatRange(lo, hi)
                                               : platform::Random::FloatRange(-hi, -lo);
}

}  // namespace

// Registers under one of two static references by the isVarurAdar flag, which therefore has to be
// set before creation. The carrier stays hidden until a play shows it, and the city instance also
// keeps its snapshot camera off until a picture is due.
void BetterCameraManager::OnCreate() {
  if (isVarurAdar)
    instance_Earth = *this;
  else
    instance = *this;
  ShowObject(Carryer_Cam, false);
  if (isVarurAdar)
    if (auto* cam = TheCam.get()) cam->object().SetActive(false);
}

// Passes the id through so it can be recorded inside SetId. A tween whose id skips this list is
// out of reach of Stop, Pause and Resume.
int32_t BetterCameraManager::Track(int32_t id) {
  TweenId.push_back(id);
  return id;
}

void BetterCameraManager::CarrierLookAt(platform::Vec3 p) {
  if (auto* c = Carryer_Cam.get()) c->transform().LookAt(p);
}

// The shots see the player from outside, so the body has to be visible. In this class only
// AddReturnToPlayer hides it again, once its flight is over.
void BetterCameraManager::ShowPlayerBody() {
  if (auto* player = PlayerController::GetInstance().get()) player->SwitchOutlookBody(true);
}

// ---- the job list ------------------------------------------------------------------------

void BetterCameraManager::Clear() {
  // Empties the queue but leaves running tweens and jobsNum alone. A shot still in flight would
  // complete into an empty list and end the play, so stop it first.
  job.clear();
  FrontAction = nullptr;
  EndAction = nullptr;
}

// Offsets the carrier from the pivot and turns the pivot, which swings the carrier round pos. The
// carrier is aimed again on each update because its own heading would otherwise just follow the
// pivot.
void BetterCameraManager::Orbit(platform::Vec3 pos, platform::Vec3 axis, float height, float radius, float startDegree,
                                float angle, float time, float curve, bool widening) {
  auto* carrier = Carryer_Cam.get();
  if (carrier) carrier->transform().SetLocalPosition({0, height, radius});
  transform().SetPosition(pos);
  transform().SetLocalEulerAngles({0, startDegree, 0});
  platform::Ref<BetterCameraManager> self(*this);
  // Scales the radius from 1 to curve during the turn while the height stays put: radius 16 with
  // curve 0.5 closes in from 16 to 8. Only the turn below calls NextJob, so the two tweens advance
  // the list once.
  if (widening) {
    platform::Ref<platform::SceneObject> c = Carryer_Cam;
    platform::Tweens::Value(1.0f, curve, time, [c, height, radius](float v) {
      if (auto* cc = c.get()) cc->transform().SetLocalPosition({0, height, radius * v});
    }).SetId(Track(NewTweenId()));
  }
  platform::Tweens::RotateAround(transform(), axis, angle, time)
      .SetId(Track(NewTweenId()))
      .OnUpdate([self, pos] {
        if (auto* d = self.get()) d->CarrierLookAt(pos);
      })
      .OnComplete([self] {
        if (auto* d = self.get()) d->NextJob();
      });
}

void BetterCameraManager::AddRotateAround(platform::Vec3 _pos, platform::Vec3 _axis, float height, float _radius,
                                          float _startDegree, float _angle, float _time) {
  // The job holds a plain this because NextJob runs it on the same object. The tweens it starts
  // outlive that call and hold a Ref, checked on each use.
  job.push_back([this, _pos, _axis, height, _radius, _startDegree, _angle, _time] {
    Orbit(_pos, _axis, height, _radius, _startDegree, _angle, _time, 1, false);
  });
}

void BetterCameraManager::AddRotateAroundII(platform::Vec3 _pos, platform::Vec3 _axis, float height, float _radius,
                                            float _curve, float _startDegree, float _angle, float _time) {
  job.push_back([this, _pos, _axis, height, _radius, _curve, _startDegree, _angle, _time] {
    Orbit(_pos, _axis, height, _radius, _startDegree, _angle, _time, _curve, true);
  });
}

void BetterCameraManager::AddStraight(platform::Vec3 _start, platform::Vec3 _end, platform::Vec3 _lookAt,
                                      bool _willRotate, float _time) {
  // LookPoint moves at once, when the shot is queued; the shot itself aims by its captured
  // _lookAt.
  if (_willRotate)
    if (auto* lp = LookPoint.get()) lp->transform().SetPosition(_lookAt);
  job.push_back([this, _start, _end, _lookAt, _willRotate, _time] {
    // With a zero offset the carrier sits on the pivot, so moving the pivot moves the camera
    // itself. This also clears the offset left by an earlier orbit.
    if (auto* c = Carryer_Cam.get()) c->transform().SetLocalPosition({0, 0, 0});
    transform().SetPosition(_start);
    CarrierLookAt(_lookAt);
    platform::Ref<BetterCameraManager> self(*this);
    platform::Tweens::Move(transform(), _end, _time)
        .SetId(Track(NewTweenId()))
        .OnUpdate([self, _lookAt, _willRotate] {
          // Without _willRotate the camera keeps the heading it took at the start and glides past
          // the target; with it, the target stays centred.
          if (auto* d = self.get(); d && _willRotate) d->CarrierLookAt(_lookAt);
        })
        .OnComplete([self] {
          if (auto* d = self.get()) d->NextJob();
        });
  });
}

void BetterCameraManager::AddPointLook(platform::Vec3 _point, platform::SceneObject& _lookAt, float _time) {
  platform::Ref<platform::SceneObject> target(_lookAt);
  job.push_back([this, _point, target, _time] {
    if (auto* c = Carryer_Cam.get()) c->transform().SetLocalPosition({0, 0, 0});
    transform().SetPosition(_point);
    if (auto* t = target.get()) CarrierLookAt(t->transform().position());
    platform::Ref<BetterCameraManager> self(*this);
    // A move to the place it already occupies serves as a timer: it holds the camera for _time
    // while the updates follow a target that may be moving.
    platform::Tweens::Move(transform(), _point, _time)
        .SetId(Track(NewTweenId()))
        .OnUpdate([self, target] {
          auto* d = self.get();
          auto* t = target.get();
          if (d && t) d->CarrierLookAt(t->transform().position());
        })
        .OnComplete([self] {
          if (auto* d = self.get()) d->NextJob();
        });
  });
}

// Takes the first boss in the list that still exists and looks no further: if that one has no
// close-up point the result is null, even if a later boss has one.
platform::SceneObject* BetterCameraManager::FirstBossCloseUp() {
  auto* center = EnemyCenter::GetInstance().get();
  if (!center) return nullptr;
  for (auto& boss : center->GetBossList())
    if (auto* b = boss.get()) {
      platform::Transform* point = b->transform().Find(kBossCam);
      return point ? &point->object() : nullptr;
    }
  return nullptr;
}

// Queue this shot last, because its completion opens the cut-in instead of calling NextJob. The
// carrier stays on and the player's camera off until something else switches them.
void BetterCameraManager::AddBossHead(platform::SceneObject& Boss, int32_t _bossId, float _time) {
  platform::Ref<platform::SceneObject> boss(Boss);
  job.push_back([this, boss, _bossId, _time] {
    auto* carrier = Carryer_Cam.get();
    auto* b = boss.get();
    platform::SceneObject* closeUp = FirstBossCloseUp();
    if (!carrier || !b || !closeUp) {
      platform::Log::Error("BetterCameraManager: the boss close-up needs the carrier, the boss and its close-up point");
      return;
    }
    // With the pivot on the boss and turned like it, this puts the carrier 15 ahead and 2 up,
    // facing back at the boss.
    carrier->transform().SetLocalPosition({0, 2, 15});
    carrier->transform().SetLocalEulerAngles({0, 180, 0});
    transform().SetPosition(b->transform().position());
    transform().SetRotation(b->transform().rotation());
    // The turn takes 95% of the time, so a 2 second shot settles its heading at 1.9 seconds, just
    // before the move lands. Both end values are read once here, so a boss that moves meanwhile is
    // not followed.
    platform::Tweens::RotateEulerWorld(carrier->transform(), closeUp->transform().eulerAngles(), _time * 0.95f)
        .SetId(Track(NewTweenId()));
    platform::Tweens::Move(carrier->transform(), closeUp->transform().position(), _time)
        .SetId(Track(NewTweenId()))
        .OnComplete([_bossId] {
          // The play ends on the close-up; the cut-in's button goes on.
          if (CutSceneScript* cut = SceneWiring::Need(CutSceneScript::instance, "CutSceneScript"))
            cut->OpenBossHead(_bossId);
        });
  });
}

void BetterCameraManager::AddReturnToPlayer(float _time) {
  job.push_back([this, _time] {
    auto* player = PlayerController::GetInstance().get();
    auto* carrier = Carryer_Cam.get();
    auto* body = player ? player->MoveBody.get() : nullptr;
    // With nothing to fly back to, the shot is skipped, so the list still reaches its end and the
    // player's camera returns.
    if (!player || !carrier || !body) {
      NextJob();
      return;
    }
    player->SwitchOutlookBody(true);
    transform().SetPosition(body->transform().position());
    if (auto* rb = player->RotateBody.get()) transform().SetRotation(rb->transform().rotation());
    // Starts 5 up and 5 behind the body and flies in to a point close to the pivot, turning to the
    // player camera's angles so that the later switch of cameras shows little jump.
    carrier->transform().SetLocalPosition({0, 5, -5});
    carrier->transform().LookAt(body->transform().position());
    if (auto* cam = player->TheCam.get())
      platform::Tweens::RotateEulerWorld(carrier->transform(), cam->transform().eulerAngles(), _time)
          .SetId(Track(NewTweenId()));
    platform::Ref<BetterCameraManager> self(*this);
    platform::Tweens::MoveLocal(carrier->transform(), {0, 1.5098f, -0.21f}, _time)
        .SetId(Track(NewTweenId()))
        .OnComplete([self] {
          // The body is hidden before NextJob, which may switch to the player's own camera at
          // once.
          if (auto* p = PlayerController::GetInstance().get()) p->SwitchOutlookBody(false);
          if (auto* d = self.get()) d->NextJob();
        });
  });
}

// Queues _amount shots of equal length and plays nothing; callers clear the list before and call
// Play after. The random values are drawn now, so replaying the same list repeats the same shots.
void BetterCameraManager::DoRandomMoive(platform::Vec3 _middle, int32_t _amount, float _Totaltime) {
  if (!isVarurAdar) ShowPlayerBody();
  // Also keeps the division below from a zero count.
  if (_amount < 1) return;
  const float shot = _Totaltime / static_cast<float>(_amount);
  int32_t lastAxis = -1;
  for (int32_t i = 0; i < _amount; ++i) {
    const int32_t kind = platform::Random::IntRange(0, 4);
    const float radius = static_cast<float>(platform::Random::IntRange(15, 20));
    const float height = static_cast<float>(platform::Random::IntRange(8, 12));
    const float curve = platform::Random::FloatRange(0.5f, 1.5f);
    const float start = platform::Random::FloatRange(0, 360);
    const float angle = platform::Random::FloatRange(-200, 200);
    const float startX = Offset(10, 18), endX = Offset(10, 18), startZ = Offset(10, 18), endZ = Offset(10, 18);
    const int32_t coin = platform::Random::IntRange(0, 2);
    // Consecutive shots never share an orbit axis.
    const int32_t axisPick = lastAxis < 0 ? coin : 1 - lastAxis;
    // The axis flips on straight shots too, although they ignore it. With an orbit, a straight and
    // an orbit, the picks run 0, 1, 0 and both orbits share an axis.
    lastAxis = axisPick;
    const platform::Vec3 axis = axisPick == 1 ? platform::Vec3::down() : platform::Vec3::up();
    const platform::Vec3 from = _middle + platform::Vec3{startX, height, startZ};
    const platform::Vec3 to = _middle + platform::Vec3{endX, height, endZ};
    switch (kind) {
      case 0: AddRotateAroundII(_middle, axis, height, radius, curve, start, angle, shot); break;
      case 1: AddRotateAround(_middle, axis, height, radius, start, angle, shot); break;
      case 2: AddStraight(from, to, _middle, false, shot); break;
      default: AddStraight(from, to, _middle, true, shot); break;
    }
  }
}

void BetterCameraManager::DoCityMoive(platform::Vec3 _cityPos, float _height, int32_t _amount, float _Totaltime) {
  ShowPlayerBody();
  if (_amount < 1) return;
  const float shot = _Totaltime / static_cast<float>(_amount);
  int32_t lastAxis = -1;
  float height = _height;
  for (int32_t i = 0; i < _amount; ++i) {
    const int32_t kind = platform::Random::IntRange(0, 4);
    const float radius = static_cast<float>(platform::Random::IntRange(15, 120));
    const float curve = platform::Random::FloatRange(0.5f, 1.5f);
    const float start = platform::Random::FloatRange(0, 360);
    const float angle = platform::Random::FloatRange(0, 120);
    // The height carries over from shot to shot instead of being drawn afresh: from 100, draws of
    // 3 and -2 give 103 and then 101.
    height += platform::Random::FloatRange(-4, 5);
    const int32_t coin = platform::Random::IntRange(0, 2);
    const int32_t axisPick = lastAxis < 0 ? coin : 1 - lastAxis;
    lastAxis = axisPick;
    const platform::Vec3 axis = axisPick == 1 ? platform::Vec3::down() : platform::Vec3::up();
    const float startX = Offset(25, 35), endX = Offset(25, 35), startZ = Offset(25, 35), endZ = Offset(25, 35);
    const platform::Vec3 from = _cityPos + platform::Vec3{startX, height, startZ};
    const platform::Vec3 to = _cityPos + platform::Vec3{endX, height, endZ};
    switch (kind) {
      // The orbits circle from, a point 25 to 35 off the city on both x and z, while the straight
      // shots below look at the city itself.
      case 0: AddRotateAroundII(from, axis, height, radius, curve, start, angle, shot); break;
      case 1: AddRotateAround(from, axis, height, radius, start, angle, shot); break;
      case 2: AddStraight(from, to, _cityPos, false, shot); break;
      default: AddStraight(from, to, _cityPos, true, shot); break;
    }
  }
}

// Turns forever: each full circle ends at the heading it began with and starts the next one. It
// never calls NextJob, so only killing the tween ends it.
void BetterCameraManager::LoopTurn(platform::Vec3 middle, float height, float radius, float time) {
  if (auto* c = Carryer_Cam.get()) c->transform().SetLocalPosition({0, height, radius});
  transform().SetPosition(middle);
  transform().SetLocalEulerAngles({0, 0, 0});
  platform::Ref<BetterCameraManager> self(*this);
  const int32_t id = Track(NewTweenId());
  platform::Tweens::RotateAround(transform(), platform::Vec3::up(), 360, time)
      .SetId(id)
      .OnUpdate([self, middle] {
        if (auto* d = self.get()) d->CarrierLookAt(middle);
      })
      .OnComplete([self, middle, height, radius, time, id] {
        auto* d = self.get();
        if (!d) return;
        d->LoopTurn(middle, height, radius, time);
        // The new turn has added its own id by now. Dropping the finished one keeps the list at a
        // single entry however long the loop runs.
        std::erase(d->TweenId, id);
      });
}

void BetterCameraManager::DoLoopRotate(platform::Vec3 _middle, int32_t _height, float _radius, float _time) {
  if (!isVarurAdar) ShowPlayerBody();
  // Forgets the old ids without killing their tweens, so a play still running has to be stopped
  // before this call.
  TweenId.clear();
  LoopTurn(_middle, static_cast<float>(_height), _radius, _time);
  if (!isVarurAdar) ShowObject(Carryer_Cam, true);
}

// Kills the previous play first, since a shot left running would call NextJob on completion and
// skip ahead in the new one. Jobs are not consumed, so resetting jobsNum replays the same list.
void BetterCameraManager::Play() {
  Stop();
  TweenId.clear();
  jobsNum = 0;
  if (!isVarurAdar) {
    ShowObject(Carryer_Cam, true);
    PlayerCamera(false);
  }
  if (FrontAction) FrontAction();
  NextJob();
}

void BetterCameraManager::NextJob() {
  if (jobsNum < static_cast<int32_t>(job.size())) {
    // The job may queue or clear; run a copy.
    Action next = job[static_cast<size_t>(jobsNum)];
    // Advanced before the job runs, because a job may call NextJob itself, as AddReturnToPlayer
    // does when the player is missing. Otherwise it would start itself again without end.
    ++jobsNum;
    next();
    return;
  }
  ShowObject(Carryer_Cam, false);
  PlayerCamera(true);
  // Cleared before EndAction, which may start another play whose ids must survive.
  TweenId.clear();
  if (EndAction) {
    // A copy, because the action may call Clear and so destroy EndAction while it runs.
    Action end = EndAction;
    end();
  }
}

// Kills the shots only: the cameras stay as they are and EndAction does not run. The city view's
// pending snapshot is not in this list and is killed separately.
void BetterCameraManager::Stop() {
  for (int32_t id : TweenId)
    if (platform::Tweens::IsTweening(id)) platform::Tweens::Kill(id);
}

void BetterCameraManager::Pause() {
  for (int32_t id : TweenId)
    if (platform::Tweens::IsTweening(id)) platform::Tweens::Pause(id);
}

void BetterCameraManager::Resume() {
  for (int32_t id : TweenId)
    if (platform::Tweens::IsTweening(id)) platform::Tweens::Resume(id);
}

// Hides the carrier without stopping anything; shots keep running and the list still goes on to
// its end.
void BetterCameraManager::Switch() { ShowObject(Carryer_Cam, false); }

// ---- the city view -------------------------------------------------------------------------

bool BetterCameraManager::EarthEyeOn() {
  if (!StaticHelper::GetUserProfile()) return false;
  const auto& row = StaticHelper::GetUserSetting(UserKey::EarthEyeOption_Id);
  return row && row->getIntValue() > 0;
}

// One cycle of the city view: three shots of 20 seconds, with the next cycle due at 60.1 seconds,
// just after the last shot ends. The snapshot falls at a random moment of the 60 seconds.
void BetterCameraManager::VarurAdar() {
  Clear();
  platform::Vec3 at{};
  if (auto* holder = MapDataHolder::GetInstance().get()) at = holder->GetRandomGenPoint();
  DoRandomMoive(at, 3, 60);
  const float delay = platform::Random::FloatRange(0, 60);
  // Kept apart from TweenId because Play, called below, kills and clears that list and would take
  // the pending snapshot with it.
  TweenId_VarurAdar = NewTweenId();
  platform::Ref<BetterCameraManager> self(*this);
  platform::Tweens::DelayedCall(delay, [self] {
    auto* d = self.get();
    if (!d) return;
    if (auto* cam = d->TheCam.get()) cam->object().SetActive(true);
    d->takeHiResShot = true;
  }).SetId(TweenId_VarurAdar);
  Schedule(kCycleCall, 60.1f, [this] { VarurAdar(); });
  Play();
}

void BetterCameraManager::ChangeCity() {
  // Must happen before VarurAdar stores a new id, or the old delayed snapshot could no longer be
  // killed and would fire during the new city's cycle.
  if (TweenId_VarurAdar != 0 && platform::Tweens::IsTweening(TweenId_VarurAdar)) platform::Tweens::Kill(TweenId_VarurAdar);
  if (IsScheduled(kCycleCall)) Unschedule(kCycleCall);
  Stop();
  Clear();
  if (EarthEyeOn()) VarurAdar();
}

void BetterCameraManager::OpenEarthEye() {
  // Dropping an earlier call first means opening twice still leaves one cycle due, 5 seconds from
  // the latest opening.
  Unschedule(kCycleCall);
  Schedule(kCycleCall, 5.0f, [this] { VarurAdar(); });
}

// Prevents further cycles only; the current shots and a pending snapshot run on.
void BetterCameraManager::CloseEarthEye() { Unschedule(kCycleCall); }

// The writer and GetRandomPhoto both build paths here, so a changed pattern would orphan stored
// pictures. City 3, slot 1 ends in VarurAdar_ZoRira_3_1, with no extension although the content is
// PNG.
std::string BetterCameraManager::daName(int32_t _city, int32_t _id) {
  return platform::App::persistentDataPath() + "/VarurAdar_ZoRira_" + std::to_string(_city) + "_" + std::to_string(_id);
}

void BetterCameraManager::OnAfterUpdate() {
  if (takeHiResShot) takePic();
}

void BetterCameraManager::takePic() {
  // Cleared first, so a failed picture is not tried again every frame.
  takeHiResShot = false;
  auto* cam = TheCam.get();
  if (cam) {
    const platform::PixelImage shot = cam->Snapshot(kSnapshotSize, kSnapshotSize);
    int32_t city = 0;
    if (auto* map = BigMapCenter::GetInstance().get()) city = map->GetCurrentCityId();
    // A slot may already hold a picture, which is then replaced, so the files of a city do not
    // pile up.
    const std::string path = daName(city, platform::Random::IntRange(0, kSnapshotSlots));
    const auto rgba = shot.rowsTopDown();
    auto png = platform::Png::Encode(kSnapshotSize, kSnapshotSize, rgba);
    if (!png.ok || !platform::DataFiles::WriteAllBytes(path, png.bytes).ok)
      platform::Log::Errorf("BetterCameraManager: the city snapshot '{}' was not written", path);
    cam->object().SetActive(false);
  } else {
    platform::Log::Error("BetterCameraManager: no snapshot camera");
  }
  ShowObject(Carryer_Cam, false);
}

// Looks for a stored snapshot, then falls back to a stock picture. The returned sprite is never
// null, but its texture is blank when both are missing.
std::shared_ptr<platform::Sprite> BetterCameraManager::GetRandomPhoto(int32_t CityId) {
  const int32_t n = platform::Random::IntRange(0, kSnapshotSlots);
  std::string found;
  // Searches down from a random slot, then up from 0. If slots 1 and 4 hold files, n = 3 finds 1,
  // while n = 0 finds nothing on the way down and gets 1 on the way up.
  for (int32_t i = n; i >= 0 && found.empty(); --i)
    if (platform::DataFiles::Exists(daName(CityId, i))) found = daName(CityId, i);
  for (int32_t i = 0; i < kSnapshotSlots && found.empty(); ++i)
    if (platform::DataFiles::Exists(daName(CityId, i))) found = daName(CityId, i);
  auto texture = std::make_shared<platform::Texture>();
  if (!found.empty()) {
    auto bytes = platform::DataFiles::ReadAllBytes(found);
    platform::PngImage img = bytes.ok ? platform::Png::Decode(bytes.bytes) : platform::PngImage{};
    if (img.ok) {
      auto pixels = std::make_shared<platform::PixelImage>(img.width, img.height);
      // The file's rows run top down; the image counts rows from the bottom.
      for (int32_t row = 0; row < img.height; ++row)
        for (int32_t x = 0; x < img.width; ++x) {
          // Four bytes per pixel: in an image 10 wide, row 2 and x 3 start at byte (20 + 3) * 4 =
          // 92.
          const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
          pixels->SetPixel(x, img.height - 1 - row,
                           platform::Rgba8(img.rgba[at], img.rgba[at + 1], img.rgba[at + 2], img.rgba[at + 3]));
        }
      texture->name = found;
      texture->width = img.width;
      texture->height = img.height;
      texture->image = pixels;
    } else {
      platform::Log::Errorf("BetterCameraManager: unreadable city snapshot '{}'", found);
      // Sends an unreadable file down the same stock picture path as a missing one.
      found.clear();
    }
  }
  if (found.empty()) {
    // No snapshot yet: one of the city's stock pictures.
    auto* db = SpriteDataBase::GetInstance().get();
    auto stock = db ? db->GetCityViewPic(CityId) : nullptr;
    // The stock texture is shared, not copied, so callers must not change its pixels.
    if (stock && stock->texture) texture = stock->texture;
  }
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = texture->name;
  sprite->size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->texture = texture;
  return sprite;
}

}  // namespace game
