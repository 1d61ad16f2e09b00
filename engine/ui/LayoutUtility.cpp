/*
 * Answers size queries by searching one object's components for layout elements. The public
 * getters choose a member function by axis and share the search in GetLayoutProperty, which calls
 * it on each candidate.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float LayoutUtility::GetMinSize(const RectTransform& a_rect, int a_axis) {
    return GetLayoutProperty(a_rect, a_axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& a_rect, int a_axis) {
    const float preferred = GetLayoutProperty(
        a_rect, a_axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(a_rect, a_axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& a_rect, int a_axis) {
    return GetLayoutProperty(a_rect, a_axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight,
                             0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform& a_rect, Property a_property, float a_default) {
    if (!a_rect.HasObject()) return 0.0f;
    const SceneObject& object = a_rect.Object();
    float value = a_default;
    // Starts at the lowest int so that elements with negative priorities can answer too.
    int bestPriority = std::numeric_limits<int>::min();
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.GetComponentAt(index);
        if (!component.IsActiveAndEnabled()) continue;
        const auto* element = ComponentCast<const ILayoutElement>(component);
        if (element == nullptr) continue;
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) continue;
        const float answer = (element->*a_property)();
        // Skipped before bestPriority is raised, so an element without an opinion does not silence
        // lower ones. Answers of 40 at priority 0, -1 at priority 1 and 60 at priority 0 give 60.
        if (answer < 0.0f) continue;
        if (priority > bestPriority) {
            value = answer;
            bestPriority = priority;
        } else {
            value = std::max(value, answer);
        }
    }
    return value;
}

} // namespace engine::ui
