/*
 * Makes a notice in steps: find a parent, load the template, instantiate it, and pass the settings
 * to the new component's Init, which starts the fade-in. A step that fails logs an error and gives
 * null, so the result has to be tested before use. Afterwards the notice is driven by its own
 * frame handler, and nothing here keeps track of it.
 */
#include "frame/notices/PopUp.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

namespace frame {

PopUpUIComponent* PopUp::CreatePopup(PopUpUIComponent::TypeOfPopup a_type, const std::string& a_title,
                                     const std::string& a_description, float a_stableTime,
                                     const std::function<void()>& a_onClickHandler,
                                     PopUpUIComponent::EndedFadeHandler a_onEndFadeHandler,
                                     engine::ui::RectTransform* a_parent) {
    // The canvas is looked up by name only when no parent is given.
    engine::SceneObject* parent = a_parent != nullptr ? &a_parent->Object() : engine::FindObject(CANVAS_NAME);
    if (parent == nullptr) {
        engine::Log::Error(std::string("PopUp: no parent for the notice and no \"") + CANVAS_NAME +
                           "\" in the scene; the notice is not shown");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> notice = engine::Resources::Load(ROUTE);
    if (!notice) {
        engine::Log::Error(std::string("PopUp: the template \"") + ROUTE + "\" is missing; the notice is not shown");
        return nullptr;
    }
    auto* component = engine::Instantiate(*notice, parent).GetComponent<PopUpUIComponent>();
    if (component == nullptr) {
        engine::Log::Error(std::string("PopUp: the template \"") + ROUTE + "\" has no PopUpUIComponent");
        return nullptr;
    }
    component->Init(a_type, a_title, a_description, a_stableTime, a_onClickHandler, std::move(a_onEndFadeHandler));
    // The pointer does not own the notice and is good only until the notice is destroyed at its
    // end.
    return component;
}

} // namespace frame
