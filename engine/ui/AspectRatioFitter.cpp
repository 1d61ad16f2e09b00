/*
 * Derives one side of the rectangle from the other, or both from the parent, in UpdateRect, which
 * the setters call after storing their value.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::SetAspectMode(AspectMode a_mode) {
    m_aspectMode = a_mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float a_ratio) {
    // Written as a negated comparison so that NaN is rejected too; the ratio is also used as a
    // divisor.
    if (!(a_ratio > 0.0f)) throw std::invalid_argument("AspectRatioFitter::SetAspectRatio needs a ratio above 0");
    m_aspectRatio = a_ratio;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rect = GetRectTransform();
    // A setting changed while inactive is just stored; OnEnable applies it later.
    if (!IsActive() || rect == nullptr) return;
    switch (m_aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->GetRect().height * m_aspectRatio);
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->GetRect().width / m_aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        rect->SetAnchors(Vector2::Zero(), Vector2::One());
        rect->SetAnchoredPosition(Vector2::Zero());
        // For a 200 by 100 parent and ratio 1, 100 * 1 < 200 holds: fitting keeps the height and
        // makes the width 100, enveloping keeps the width and makes the height 200.
        const Vector2 parent = rect->ParentRect().Size();
        // Fitting is limited by the parent's tighter side, enveloping by its looser one.
        const bool limitedByWidth = (parent.y * m_aspectRatio < parent.x) != (m_aspectMode == AspectMode::FitInParent);
        Vector2 sizeDelta = Vector2::Zero();
        if (limitedByWidth)
            sizeDelta.y = SizeDeltaToProduceSize(parent.x / m_aspectRatio, 1);
        else
            sizeDelta.x = SizeDeltaToProduceSize(parent.y * m_aspectRatio, 0);
        rect->SetSizeDelta(sizeDelta);
        return;
    }
    }
}

// Subtracts the span the anchors already cover: a width of 100 in a 200 wide parent with stretched
// anchors needs 100 - 200 * 1 = -100.
float AspectRatioFitter::SizeDeltaToProduceSize(float a_size, int a_axis) const {
    const RectTransform& rect = *GetRectTransform();
    return a_size - rect.ParentRect().Size()[a_axis] * (rect.AnchorMax()[a_axis] - rect.AnchorMin()[a_axis]);
}

} // namespace engine::ui
