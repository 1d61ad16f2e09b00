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

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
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

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_aspectMode", &AspectRatioFitter::m_aspectMode),
                               json::Field("m_aspectRatio", &AspectRatioFitter::m_aspectRatio));
    }

protected:
    void OnEnable() override { UpdateRect(); }

private:
    void UpdateRect();
    [[nodiscard]] float SizeDeltaToProduceSize(float a_size, int a_axis) const;

    AspectMode m_aspectMode{AspectMode::None};
    float m_aspectRatio{1.0f};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::AspectRatioFitter::AspectMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::AspectRatioFitter::AspectMode>, 5> VALUES{
        {{"None", engine::ui::AspectRatioFitter::AspectMode::None},
         {"WidthControlsHeight", engine::ui::AspectRatioFitter::AspectMode::WidthControlsHeight},
         {"HeightControlsWidth", engine::ui::AspectRatioFitter::AspectMode::HeightControlsWidth},
         {"FitInParent", engine::ui::AspectRatioFitter::AspectMode::FitInParent},
         {"EnvelopeParent", engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent}}};
};
