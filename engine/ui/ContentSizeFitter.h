#pragma once
// Sizes its own rectangle to what its object reports to layout: the minimum or the preferred size,
// per axis.
//
//   auto& fit = body.AddComponent<ContentSizeFitter>();
//   fit.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);   // as tall as its text or group
//   LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(body));
//
// It works at layout rebuilds, keeping its anchors (SetSizeWithCurrentAnchors). Main thread only.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class ContentSizeFitter : public CopyableComponent<ContentSizeFitter, UiBehaviour>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;

    [[nodiscard]] FitMode HorizontalFit() const noexcept { return m_horizontalFit; }
    void SetHorizontalFit(FitMode a_mode);
    [[nodiscard]] FitMode VerticalFit() const noexcept { return m_verticalFit; }
    void SetVerticalFit(FitMode a_mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_horizontalFit", &ContentSizeFitter::m_horizontalFit),
                               json::Field("m_verticalFit", &ContentSizeFitter::m_verticalFit));
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void FitAlongAxis(int a_axis);
    void SetDirty();

    FitMode m_horizontalFit{FitMode::Unconstrained};
    FitMode m_verticalFit{FitMode::Unconstrained};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::ContentSizeFitter::FitMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::ContentSizeFitter::FitMode>, 3> VALUES{
        {{"Unconstrained", engine::ui::ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", engine::ui::ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", engine::ui::ContentSizeFitter::FitMode::PreferredSize}}};
};
