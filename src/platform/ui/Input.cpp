/*
 * Queues injected pointer and key events and replays them once per frame into a single shared
 * state that the query methods read. Update first ages the previous frame's state, then applies
 * the queue in order, and puts back events that would change the same touch, button or key twice
 * in one frame. Injecting an event installs the frame step if needed. Axes skip the queue and
 * change at once.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

enum class Op : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

// The id is a finger id, a mouse button or a key code, depending on op.
struct Pending {
  Op op;
  int32_t id;
  Vec2 position;
};

struct State {
  bool installed = false;
  std::vector<Pending> queue;
  std::vector<Touch> touches;
  bool mouseHeld[3] = {false, false, false};
  bool mouseDown[3] = {false, false, false};
  bool mouseUp[3] = {false, false, false};
  // mouse is the applied position, mouseLast the one from the frame before, and mousePending the
  // latest injected one, which may still be queued.
  Vec2 mouse, mouseLast, mousePending;
  // The transparent comparator lets GetAxis look up a string_view without building a string.
  std::map<std::string, float, std::less<>> axes;
  // Key states by code: held, went down this frame, went up this frame.
  std::map<int32_t, uint8_t> keys;
};


State& S() {
  static State s;
  return s;
}

// Bits combine: a key is 3 (held and down) in its press frame, 1 while held on, and 4 in its
// release frame.
constexpr uint8_t kKeyHeld = 1, kKeyDown = 2, kKeyUp = 4;

bool KeyIs(KeyCode key, uint8_t flag) {
  auto it = S().keys.find(static_cast<int32_t>(key));
  return it != S().keys.end() && (it->second & flag) != 0;
}

Touch* FindTouch(int32_t id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool ValidButton(int32_t b) { return b >= 0 && b < 3; }

}  // namespace

// The flag makes repeated calls harmless, so each injector can call this first.
void Input::Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  Engine::AddSystem(FramePhase::Input, "Input", [](float) { Input::Update(); }, -100);
  Engine::AddResetHook([] { Input::Clear(); });
}

void Input::PressTouch(int32_t id, Vec2 p) {
  Install();
  S().queue.push_back({Op::TouchDown, id, p});
}
void Input::MoveTouch(int32_t id, Vec2 p) {
  Install();
  S().queue.push_back({Op::TouchMove, id, p});
}
// Carries no position: the touch ends where it last was.
void Input::ReleaseTouch(int32_t id) {
  Install();
  S().queue.push_back({Op::TouchUp, id, {}});
}
void Input::CancelTouch(int32_t id) {
  Install();
  S().queue.push_back({Op::TouchCancel, id, {}});
}
void Input::SetMousePosition(Vec2 p) {
  Install();
  // Updated at once, so a PressMouse without a position uses the latest injected point even before
  // Update has run.
  S().mousePending = p;
  S().queue.push_back({Op::MouseMove, 0, p});
}
void Input::PressMouse(int32_t button, Vec2 p) {
  Install();
  // Update indexes its three-element arrays with this id unchecked, so bad buttons must be stopped
  // here.
  if (!ValidButton(button)) return;
  S().mousePending = p;
  S().queue.push_back({Op::MouseDown, button, p});
}
void Input::ReleaseMouse(int32_t button) {
  Install();
  if (!ValidButton(button)) return;
  S().queue.push_back({Op::MouseUp, button, {}});
}
void Input::SetAxis(std::string name, float value) {
  Install();
  S().axes[std::move(name)] = value;
}
void Input::PressKey(KeyCode key) {
  Install();
  S().queue.push_back({Op::KeyDown, static_cast<int32_t>(key), {}});
}
void Input::ReleaseKey(KeyCode key) {
  Install();
  S().queue.push_back({Op::KeyUp, static_cast<int32_t>(key), {}});
}
Vec2 Input::mousePositionPending() { return S().mousePending; }

void Input::Update() {
  State& s = S();
  // Last frame's ended touches are gone; the others stand still unless moved.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = Time::unscaledDelta;
  }
  for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
  s.mouseLast = s.mouse;
  // Keys released last frame go away here; the loop after it strips the down bit from those still
  // held.
  std::erase_if(s.keys, [](auto& k) { return (k.second & kKeyHeld) == 0; });
  for (auto& k : s.keys) k.second = kKeyHeld;

  // Deferred events keep their relative order and become the next frame's queue.
  std::vector<Pending> later;
  std::vector<int32_t> changedKeys;
  std::vector<int32_t> changedTouches;
  bool mouseChanged[3] = {false, false, false};
  for (const Pending& e : s.queue) {
    // Touches that began or ended in this pass. Ids of mouse and key events are looked up too, but
    // only the touch cases use the result.
    bool touchBusy = std::find(changedTouches.begin(), changedTouches.end(), e.id) != changedTouches.end();
    switch (e.op) {
      case Op::TouchDown: {
        Touch* t = FindTouch(e.id);
        // A finger lifted and pressed again in one frame begins anew next frame, once its ended
        // touch has been erased. A press for a finger already down is dropped.
        if (touchBusy) {
          later.push_back(e);
        } else if (!t) {
          s.touches.push_back({e.id, TouchPhase::Began, e.position, {}, Time::unscaledDelta});
          changedTouches.push_back(e.id);
        }
        break;
      }
      case Op::TouchMove: {
        Touch* t = FindTouch(e.id);
        // A move after a press injected for the same frame comes a frame
        // later, as a device reports it: the press is seen where the finger
        // went down, not where it went on to.
        const bool downPending = std::any_of(later.begin(), later.end(), [&](const Pending& p) {
          return p.id == e.id && p.op == Op::TouchDown;
        });
        if (touchBusy || downPending) {
          later.push_back(e);
          break;
        }
        if (!t) break;
        // Adds up over several moves: from x 10 to 14 to 20 in one frame gives a delta of 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        break;
      }
      case Op::TouchUp:
      case Op::TouchCancel: {
        Touch* t = FindTouch(e.id);
        // A release for an unknown finger is ignored. Press, move and release queued together give
        // Began in the first frame; in the second the move is applied and the touch ends, keeping
        // that move's delta.
        if (!t) break;
        // A touch that began this frame ends next frame.
        if (t->phase == TouchPhase::Began || touchBusy) {
          later.push_back(e);
          break;
        }
        t->phase = e.op == Op::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        changedTouches.push_back(e.id);
        break;
      }
      case Op::MouseMove: s.mouse = e.position; break;
      case Op::MouseDown:
        // Down, up, down of one button queued together take three frames, one change in each.
        if (mouseChanged[e.id]) {
          later.push_back(e);
          break;
        }
        s.mouse = e.position;
        // Pressing a button already held only moves the mouse.
        if (!s.mouseHeld[e.id]) {
          s.mouseHeld[e.id] = true;
          s.mouseDown[e.id] = true;
          mouseChanged[e.id] = true;
        }
        break;
      case Op::MouseUp:
        if (mouseChanged[e.id]) {
          later.push_back(e);
          break;
        }
        if (s.mouseHeld[e.id]) {
          s.mouseHeld[e.id] = false;
          s.mouseUp[e.id] = true;
          mouseChanged[e.id] = true;
        }
        break;
      case Op::KeyDown:
      case Op::KeyUp: {
        // Like a pointer, a key changes once per frame; a press and release
        // injected together are spread over two frames.
        if (std::find(changedKeys.begin(), changedKeys.end(), e.id) != changedKeys.end()) {
          later.push_back(e);
          break;
        }
        // Creates a zero entry for an unknown key; if the event leaves it not held, the next
        // Update erases it.
        uint8_t& k = s.keys[e.id];
        const bool held = (k & kKeyHeld) != 0;
        if (e.op == Op::KeyDown && !held) k = kKeyHeld | kKeyDown;
        // The held bit is dropped as well, so GetKey is already false in the frame where GetKeyUp
        // is true.
        if (e.op == Op::KeyUp && held) k = kKeyUp;
        // Recorded even if nothing changed, so pressing a held key again also delays a release
        // queued after it.
        changedKeys.push_back(e.id);
        break;
      }
    }
  }
  s.queue = std::move(later);
}

// Keeps the installed flag, or the next injection would register the system and the reset hook a
// second time.
void Input::Clear() {
  State& s = S();
  bool installed = s.installed;
  s = State{};
  s.installed = installed;
}

int32_t Input::touchCount() { return int32_t(S().touches.size()); }
Touch Input::GetTouch(int32_t index) {
  auto& t = S().touches;
  // A bad index gives a default Touch, whose phase is Began, so check touchCount first.
  return index >= 0 && size_t(index) < t.size() ? t[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetMouseButtonDown(int32_t b) { return ValidButton(b) && S().mouseDown[b]; }
bool Input::GetMouseButton(int32_t b) { return ValidButton(b) && S().mouseHeld[b]; }
bool Input::GetMouseButtonUp(int32_t b) { return ValidButton(b) && S().mouseUp[b]; }
Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseDelta() { return S().mouse - S().mouseLast; }
float Input::GetAxis(std::string_view name) {
  auto it = S().axes.find(name);
  return it == S().axes.end() ? 0.0f : it->second;
}

bool Input::GetKeyDown(KeyCode key) { return KeyIs(key, kKeyDown); }
bool Input::GetKey(KeyCode key) { return KeyIs(key, kKeyHeld); }
bool Input::GetKeyUp(KeyCode key) { return KeyIs(key, kKeyUp); }

bool Input::AnyPointerPressed() {
  for (int b = 0; b < 3; ++b)
    if (S().mouseDown[b]) return true;
  for (auto& t : S().touches)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

bool Input::AnyPointerReleased() {
  for (int b = 0; b < 3; ++b)
    if (S().mouseUp[b]) return true;
  for (auto& t : S().touches)
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return true;
  return false;
}

bool Input::PrimaryDown() {
  if (S().mouseDown[0]) return true;
  // New touches are appended and erasing keeps the order, so index 0 is the oldest touch still
  // listed.
  return !S().touches.empty() && S().touches[0].phase == TouchPhase::Began;
}
bool Input::PrimaryHeld() {
  if (S().mouseHeld[0]) return true;
  if (S().touches.empty()) return false;
  auto ph = S().touches[0].phase;
  return ph != TouchPhase::Ended && ph != TouchPhase::Canceled;
}
bool Input::PrimaryUp() {
  if (S().mouseUp[0]) return true;
  if (S().touches.empty()) return false;
  auto ph = S().touches[0].phase;
  return ph == TouchPhase::Ended || ph == TouchPhase::Canceled;
}
Vec2 Input::primaryPosition() {
  // An ended touch stays listed for its last frame, so the release position can still be read
  // here.
  if (!S().touches.empty()) return S().touches[0].position;
  return S().mouse;
}

}  // namespace platform
