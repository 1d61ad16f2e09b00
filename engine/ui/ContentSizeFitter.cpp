/*
 * Sizes a rectangle to its own minimum or preferred layout size. Setters only store the mode and
 * mark the rectangle; the resize happens when a layout rebuild calls back into FitAlongAxis, with
 * axis 0 for the width and 1 for the height.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode a_mode) {
    m_horizontalFit = a_mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode a_mode) {
    m_verticalFit = a_mode;
    SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int a_axis) {
    RectTransform* rect = GetRectTransform();
    const FitMode mode = a_axis == 0 ? m_horizontalFit : m_verticalFit;
    // An unconstrained axis keeps the size it was given elsewhere.
    if (rect == nullptr || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, a_axis)
                                                : LayoutUtility::GetPreferredSize(*rect, a_axis);
    rect->SetSizeWithCurrentAnchors(a_axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                    size);
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine::ui
