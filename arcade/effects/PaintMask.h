#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Texture2D;
} // namespace engine

namespace arcade {

// A scratch card over the view: a plane in front of the main camera whose paint texture, a coarse grid of
// cells, starts white; while the primary pointer is held on a painted object each cell under it turns
// black, once. The shader "Shaders/PaintMask" shows the picture through the black cells.
//
//   {"type": "PaintMask"}      // on any object of a scene that has a main camera
//
// A hit on the far edge of the texture (u or v of 1) paints the last column or row. Without a main camera
// the plane is not made and nothing is painted. Main thread only.
class PaintMask final : public engine::CopyableComponent<PaintMask> {
public:
    static constexpr const char* SHADER{"Shaders/PaintMask"};
    static constexpr const char* SAMPLE_MASK{"PaintMask/SampleMask"};
    static constexpr const char* SLICE_GUIDE{"_SliceGuide"};
    static constexpr float PLANE_DISTANCE{22.0f};

    PaintMask() = default;
    PaintMask(const PaintMask& a_other) : CopyableComponent(a_other) {}

    // The plane and its paint texture; null before the component started.
    [[nodiscard]] engine::SceneObject* InkPlane() const;
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& Texture() const noexcept { return texture; }
    // Paints the cell under a texture coordinate black, unless it is black already.
    void PaintAt(float a_u, float a_v);

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> m_InkPlane;
    std::shared_ptr<engine::Texture2D> texture{};
    int iWidth{16};
    int iHeight{8};
};

} // namespace arcade
