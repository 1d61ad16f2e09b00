#pragma once
// A component that can refuse a raycast for the graphics at and below its object: a canvas group that
// does not block raycasts, a mask whose rectangle does not hold the point.
//
//   class RoundButtonFilter : public CopyableComponent<…>, public ICanvasRaycastFilter {
//       bool IsRaycastLocationValid(Vector2 a_screen) const override { return WithinCircle(a_screen); }
//   };
//
// Asked by Graphic::Raycast for every filter from the graphic's object up to its root canvas. Main
// thread only.

#include "engine/math/Vector2.h"

namespace engine::ui {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;

    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 a_screenPoint) const = 0;
};

} // namespace engine::ui
