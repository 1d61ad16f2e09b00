/*
 * Turns setting changes, enabling and disabling into layout rebuild requests.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
    // Without a RectTransform, no rebuild is requested.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine::ui
