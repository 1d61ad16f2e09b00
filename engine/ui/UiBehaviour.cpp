/*
 * Gives UI components their rectangle; a component not attached to an object gets null before
 * Object() is called.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* UiBehaviour::GetRectTransform() const {
    return HasObject() ? ComponentCast<RectTransform>(Object().GetTransform()) : nullptr;
}

} // namespace engine::ui
