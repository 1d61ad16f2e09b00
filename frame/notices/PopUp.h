#pragma once

#include <functional>
#include <string>

#include "frame/notices/PopUpUIComponent.h"

namespace engine::ui {
class RectTransform;
}

namespace frame {

// The factory of timed notices: each call instantiates the notice template under the given parent (the
// scene object "PopUpCanvas" when none is given) and starts it. Any number of notices may be alive at once;
// each runs by itself.
//
//   PopUp::CreatePopup(PopUpUIComponent::TypeOfPopup::regular, localization.GetTextByKey("Common_Good"), "",
//                      2.0f, {}, nullptr, nullptr);
//
// Main thread only.
class PopUp {
public:
    static constexpr const char* ROUTE{"Presentation/Components/PopUpUIComponent"};
    static constexpr const char* CANVAS_NAME{"PopUpCanvas"};

    PopUp() = delete;

    // The texts are already localised. a_onClickHandler is accepted and not kept. Answers the notice, or null
    // (with an error in the log) when there is no parent to put it under or the template cannot be made.
    static PopUpUIComponent* CreatePopup(PopUpUIComponent::TypeOfPopup a_type, const std::string& a_title,
                                         const std::string& a_description, float a_stableTime,
                                         const std::function<void()>& a_onClickHandler,
                                         PopUpUIComponent::EndedFadeHandler a_onEndFadeHandler,
                                         engine::ui::RectTransform* a_parent);
};

} // namespace frame
