#pragma once
// The liveness of scene objects and components for their tweens: a tween whose target is one of them dies
// with it. PropertyTweens and the transform shortcuts find these by argument lookup; a type of another folder
// derived from Component needs nothing more.
//
//   tween.SetLiveness(engine::TweenLiveness(image));   // what BindToTarget does for every scene target
//
// The token expires at the Destroy call, while the object's memory still lives until the end of the frame, so a
// tween never writes to an object that reads as destroyed. Main thread only.

#include <memory>

namespace engine {

class Component;
class SceneObject;

[[nodiscard]] std::weak_ptr<const void> TweenLiveness(const Component& a_component);
[[nodiscard]] std::weak_ptr<const void> TweenLiveness(const SceneObject& a_object);

} // namespace engine
