/*
 * Looks the effects up on the camera's own object at each call.
 */
#include "platform/render/PostEffects.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace platform {

PostEffects* PostEffects::Of(const Camera& camera) { return camera.object().Get<PostEffects>(); }

}  // namespace platform
