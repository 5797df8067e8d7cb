/*
 * Finds the PostEffects component that sits on the camera's own object.
 */
#include "platform/PostEffects.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace platform {

PostEffects* PostEffects::Of(const Camera& camera) { return camera.object().Get<PostEffects>(); }

}  // namespace platform
