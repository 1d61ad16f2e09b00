/*
 * Works out a graphic's final colour, whether a screen point may hit it, and which canvas it
 * belongs to, by walking from its object up through the parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Color Graphic::ShownColor() const {
    Color shown = m_color * m_tint;
    // Group alpha scales only the alpha: 0.4 under a group alpha of 0.5 shows as 0.2. A graphic
    // without an object skips this.
    if (HasObject()) shown.a *= CanvasGroup::GroupAlpha(Object());
    return shown;
}

bool Graphic::Raycast(Vector2 a_screenPoint) const {
    if (!IsActive()) return false;
    bool ignoreParentGroups = false;
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        bool lastObject = false;
        for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
            const Component& component = object->GetComponentAt(index);
            if (component.IsDestroyed()) continue;
            // Only marks the stop: the other components of this object are still asked, and its
            // parents are not.
            if (const auto* canvas = ComponentCast<const Canvas>(component);
                canvas != nullptr && canvas->OverrideSorting())
                lastObject = true;
            const auto* filter = ComponentCast<const ICanvasRaycastFilter>(component);
            if (filter == nullptr) continue;
            if (const auto* group = ComponentCast<const CanvasGroup>(component)) {
                // A disabled group is skipped before it can set the flag. Once set, the flag skips
                // further groups only; other filters higher up can still refuse the point.
                if (!group->IsActive() || ignoreParentGroups) continue;
                // The first group that ignores its parents is the last group that counts.
                ignoreParentGroups = group->IgnoreParentGroups();
            } else if (!component.IsActiveAndEnabled()) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(a_screenPoint)) return false;
        }
        if (lastObject) break;
    }
    return true;
}

Canvas* Graphic::GetCanvas() const {
    if (!HasObject()) return nullptr;
    // A disabled canvas does not end the search; the next one above may answer.
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return canvas;
    return nullptr;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine::ui
