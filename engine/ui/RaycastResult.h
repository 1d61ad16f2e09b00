#pragma once
// One graphic under a screen point, found by a raycaster, with what the event system sorts hits by.
//
//   eventSystem.RaycastAll(point, hits);                 // topmost first
//   if (!hits.empty()) Log::Message(hits.front().m_object->Name());
//
// A plain copyable record; m_object reads null once the object is destroyed. Main thread only.

#include <limits>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class GraphicRaycaster;

struct RaycastResult {
    static constexpr int kLowestPriority = std::numeric_limits<int>::min();

    Ref<SceneObject> m_object{};
    const GraphicRaycaster* m_module{};
    // The depth of the camera the hit was seen through; the deeper camera draws on top.
    bool m_hasCamera{};
    float m_cameraDepth{};
    // From the camera along its ray; 0 on an overlay.
    float m_distance{};
    // The order the raycaster found it in, and its place in its canvas's drawing order.
    int m_index{};
    int m_depth{};
    // The sorting order of the graphic's canvas.
    int m_sortingOrder{};
    // The raycaster's canvas: its sorting order when it is drawn over the screen, else the lowest.
    int m_sortOrderPriority{kLowestPriority};
    // The object of the root canvas of the graphic's drawing batch; depths compare only within one.
    const SceneObject* m_batchRoot{};
    Vector3 m_worldPosition{};
    Vector2 m_screenPosition{};

    [[nodiscard]] bool IsValid() const noexcept { return m_object != nullptr; }
};

} // namespace engine::ui
