/*
 * Makes scene objects that carry a RectTransform and finds that transform by casting whatever
 * transform the object has now. Creation ends in the same ensure step that callers can apply to an
 * object made elsewhere.
 */
#include "engine/ui/UiObjects.h"

#include <stdexcept>
#include <utility>

#include "engine/core/ComponentCast.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

SceneObject& CreateUiObject(std::string a_name, SceneObject* a_parent) {
    SceneObject& object =
        a_parent != nullptr ? a_parent->CreateChild(std::move(a_name)) : CreateObject(std::move(a_name));
    object.SetLayer(Layers::UI);
    EnsureRectTransform(object);
    return object;
}

RectTransform& EnsureRectTransform(SceneObject& a_object) {
    // A RectTransform already there is returned as it is, so repeated calls replace nothing.
    if (auto* rect = ComponentCast<RectTransform>(a_object.GetTransform())) return *rect;
    return a_object.ReplaceTransform<RectTransform>();
}

RectTransform& GetRectTransform(const SceneObject& a_object) {
    auto* rect = ComponentCast<RectTransform>(a_object.GetTransform());
    if (rect == nullptr)
        throw std::logic_error("\"" + a_object.Path() + "\" has a plain transform, not a RectTransform");
    return *rect;
}

} // namespace engine::ui
