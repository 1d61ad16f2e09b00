#pragma once
// The base of everything a canvas draws (labels, images, raw images): a colour, a material, whether it
// catches raycasts, and the tint a control's transition lays over it.
//
//   image.SetColor(Color{1.0f, 1.0f, 1.0f, 0.5f});
//   image.SetRaycastTarget(false);               // clicks pass through to what lies behind
//   const Color shown = image.ShownColor();      // colour × tint, alpha × the canvas groups' alphas
//
// A graphic is hit by a raycast when it is active, catches raycasts, its rectangle holds the point and
// every raycast filter from its object up (canvas groups, masks) lets the point through; the walk stops
// after a canvas that overrides sorting. The graphic belongs to the nearest enabled canvas above it.
// The object needs a RectTransform. Main thread only.

#include <memory>
#include <utility>

#include "engine/core/AssetRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;

class Graphic : public UiBehaviour {
public:
    // Appearance.
    [[nodiscard]] Color GetColor() const noexcept { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    // Shared with whoever else uses it; null draws with the default material.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const noexcept { return m_material.Shared(); }
    void SetMaterial(std::shared_ptr<Material> a_material) {
        m_material = AssetRef<Material>({}, std::move(a_material));
    }
    // The colour a control's transition lays over the graphic, as the canvas renderer's colour does.
    [[nodiscard]] Color Tint() const noexcept { return m_tint; }
    void SetTint(Color a_tint) { m_tint = a_tint; }
    // What the screen shows: colour times tint, its alpha times the alphas of the canvas groups above.
    [[nodiscard]] Color ShownColor() const;

    // Raycasts.
    [[nodiscard]] bool RaycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool a_target) { m_raycastTarget = a_target; }
    // Whether the filters from this object up let a raycast at the screen point reach the graphic.
    [[nodiscard]] virtual bool Raycast(Vector2 a_screenPoint) const;

    // The nearest enabled canvas at or above the object.
    [[nodiscard]] Canvas* GetCanvas() const;
    // Asks for a layout rebuild of whatever lays this graphic out.
    void SetLayoutDirty();

    void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_color", &Graphic::m_color),
                               json::Field("m_raycastTarget", &Graphic::m_raycastTarget),
                               json::Field("m_material", &Graphic::m_material));
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color m_color{Color::White()};
    Color m_tint{Color::White()};
    AssetRef<Material> m_material{};
    bool m_raycastTarget{true};
};

} // namespace engine::ui
