#pragma once
// Finds the graphics of its canvas under a screen point, for the event system.
//
//   canvasObject.AddComponent<Canvas>();
//   canvasObject.AddComponent<GraphicRaycaster>();        // the canvas now takes clicks
//   raycaster.Raycast({540.0f, 960.0f}, hits);            // appends, unsorted; the event system sorts
//
// It considers the graphics whose nearest enabled canvas is its own (a nested canvas needs a raycaster
// of its own, as with the engine), that are active, catch raycasts, hold the point in their rectangle
// as the canvas's event camera sees it (see Canvas::EventCamera), lie in front of that camera and
// within its far plane, face it (unless reversed graphics are allowed) and pass their raycast filters.
// A point outside the screen, or outside the camera's viewport, hits nothing. Each hit carries its
// place in its canvas's drawing order: depth first through the tree, later siblings and children drawn
// over earlier ones, a nested canvas that overrides sorting counting as a batch of its own. It needs a
// Canvas on its object. Allocation-free apart from growing the caller's list. Main thread only.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public CopyableComponent<GraphicRaycaster, UiBehaviour> {
public:
    GraphicRaycaster() = default;

    [[nodiscard]] bool IgnoreReversedGraphics() const noexcept { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool a_ignore) { m_ignoreReversedGraphics = a_ignore; }

    // The enabled canvas on the object, or null.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Appends the hits under a_screenPoint, a point on a screen of a_screenSize pixels.
    void Raycast(Vector2 a_screenPoint, Vector2 a_screenSize, std::vector<RaycastResult>& a_results) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Walk;

    void Visit(SceneObject& a_object, const Canvas* a_owner, Walk& a_walk) const;

    bool m_ignoreReversedGraphics{true};
};

} // namespace engine::ui
