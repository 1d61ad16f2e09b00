#pragma once
// A canvas: the root of a UI tree that is drawn on the screen (overlay), in front of a camera, or in
// the world; its sorting order decides which canvas lies on top.
//
//   SceneObject& root = CreateUiObject("PopUpCanvas");
//   Canvas& canvas = root.AddComponent<Canvas>();            // overlay, fills the screen
//   canvas.SetSortingOrder(10);  root.AddComponent<CanvasScaler>();  root.AddComponent<GraphicRaycaster>();
//
// A root canvas in a screen-space mode sizes and places its own RectTransform at the canvas updates:
// an overlay's rectangle is the screen size divided by the scale factor, centred on the screen, scaled
// by the scale factor, so one canvas unit is one pixel times the scale; a camera canvas is its camera's
// pixel rectangle divided by the scale factor, facing the camera PlaneDistance in front of it and
// scaled to fill the view there. A camera canvas without a camera is drawn as an overlay, as the
// engine does. A world canvas keeps the rectangle its author gave it. A canvas nested in another takes
// its root's scale, mode and camera and, unless it overrides sorting, its sorting order. The canvas
// swaps its object's transform for a RectTransform when it is created. A root canvas of the scene's roots
// that is not placed before a camera is placed again only when the screen, its density, its scaler, its
// own settings or the rectangle it left change; otherwise an update leaves it as it is. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public CopyableComponent<Canvas, UiBehaviour> {
public:
    static constexpr float kDefaultReferencePixelsPerUnit = 100.0f;

    Canvas() = default;

    // Settings.
    [[nodiscard]] RenderMode GetRenderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(RenderMode a_mode);
    [[nodiscard]] int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int a_order) { m_sortingOrder = a_order; }
    [[nodiscard]] bool OverrideSorting() const noexcept { return m_overrideSorting; }
    void SetOverrideSorting(bool a_override) { m_overrideSorting = a_override; }
    // Distance from the camera of a camera canvas.
    [[nodiscard]] float PlaneDistance() const noexcept { return m_planeDistance; }
    void SetPlaneDistance(float a_distance) { m_planeDistance = a_distance; }
    // The camera of a camera canvas, and the one world canvases are seen through (the main camera when
    // none is set).
    [[nodiscard]] Camera* WorldCamera() const noexcept { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* a_camera);
    // A nested canvas answers its root's values.
    [[nodiscard]] float ScaleFactor() const;
    // Throws std::invalid_argument for a factor not above 0.
    void SetScaleFactor(float a_factor);
    [[nodiscard]] float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float a_pixelsPerUnit) { m_referencePixelsPerUnit = a_pixelsPerUnit; }

    // The tree of canvases.
    [[nodiscard]] Canvas* ParentCanvas() const;
    [[nodiscard]] bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    [[nodiscard]] const Canvas& RootCanvas() const;
    // The order among canvases: its own for a root or a canvas that overrides sorting, else its parent's.
    [[nodiscard]] int EffectiveSortingOrder() const;
    // True when this canvas is drawn over the screen with no camera.
    [[nodiscard]] bool IsScreenOverlay() const;
    // The camera screen points go through for this canvas; null for an overlay.
    [[nodiscard]] const Camera* EventCamera() const;

    // Runs the canvas update of the current runtime now: root canvases and marked layouts.
    static void ForceUpdateCanvases();

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_renderMode", &Canvas::m_renderMode),
                               json::Field("m_sortingOrder", &Canvas::m_sortingOrder),
                               json::Field("m_overrideSorting", &Canvas::m_overrideSorting),
                               json::Field("m_planeDistance", &Canvas::m_planeDistance));
    }

    // Engine: scales (through a CanvasScaler on the object) and places a root canvas on the screen.
    void UpdateRootPlacement(Vector2 a_screenSize, float a_screenDpi);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    // What a placement reads and leaves, compared exactly (floats by value), so that an update can tell that
    // nothing changed since the last placement.
    struct PlacementKey {
        std::array<float, 24> m_values{};
        std::uint64_t m_scalerStamp{};
        RenderMode m_renderMode{};
        bool m_scalerActive{};
        bool operator==(const PlacementKey&) const = default;
    };

    // Nothing for a placement that reads more than the key holds: before a camera, or under a parent.
    [[nodiscard]] std::optional<PlacementKey> KeyOfPlacement(Vector2 a_screenSize, float a_screenDpi,
                                                             const CanvasScaler* a_scaler) const;
    void Place(Vector2 a_screenSize, float a_screenDpi, const CanvasScaler* a_scaler);
    void PlaceOnScreen(RectTransform& a_rect, Vector2 a_screenSize) const;
    void PlaceBeforeCamera(RectTransform& a_rect, const Camera& a_camera) const;

    RenderMode m_renderMode{RenderMode::ScreenSpaceOverlay};
    int m_sortingOrder{};
    bool m_overrideSorting{};
    float m_planeDistance{100.0f};
    Ref<Camera> m_worldCamera{};
    float m_scaleFactor{1.0f};
    float m_referencePixelsPerUnit{kDefaultReferencePixelsPerUnit};
    std::optional<PlacementKey> m_placed{};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::RenderMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::RenderMode>, 3> VALUES{
        {{"ScreenSpaceOverlay", engine::ui::RenderMode::ScreenSpaceOverlay},
         {"ScreenSpaceCamera", engine::ui::RenderMode::ScreenSpaceCamera},
         {"WorldSpace", engine::ui::RenderMode::WorldSpace}}};
};
