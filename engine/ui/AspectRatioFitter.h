#pragma once
// Keeps its own rectangle at a width-to-height ratio: one side follows the other, or the rectangle
// fits inside (or covers) its parent.
//
//   auto& fitter = photo.AddComponent<AspectRatioFitter>();
//   fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
//   fitter.SetAspectRatio(texture.Width() / static_cast<float>(texture.Height()));
//
// It resizes at once when enabled, when a setting changes and when its rectangle changes size; fit and
// envelope stretch the anchors over the parent and centre the rectangle in it. Main thread only.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class AspectRatioFitter : public CopyableComponent<AspectRatioFitter, UiBehaviour>, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectRatioFitter() = default;

    [[nodiscard]] AspectMode GetAspectMode() const noexcept { return m_aspectMode; }
    void SetAspectMode(AspectMode a_mode);
    // Width divided by height; throws std::invalid_argument for a ratio not above 0.
    [[nodiscard]] float AspectRatio() const noexcept { return m_aspectRatio; }
    void SetAspectRatio(float a_ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

protected:
    void OnEnable() override { UpdateRect(); }

private:
    void UpdateRect();
    [[nodiscard]] float SizeDeltaToProduceSize(float a_size, int a_axis) const;

    AspectMode m_aspectMode{AspectMode::None};
    float m_aspectRatio{1.0f};
};

} // namespace engine::ui
