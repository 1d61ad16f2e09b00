#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace arcade {

// The panel of a won medal on the arcade result screen: its animator shows the medal chosen by the integer
// "MedalIndex" (1 bronze, 2 silver, 3 gold). Main thread only.
class InfoMedalAchievedViewPart final : public engine::CopyableComponent<InfoMedalAchievedViewPart> {
public:
    static constexpr const char* MEDAL_INDEX{"MedalIndex"};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("Ok", &InfoMedalAchievedViewPart::Ok),
                                       Field("Anim", &InfoMedalAchievedViewPart::Anim));
    }

    // Adds the action, when there is one, to the OK button and picks the medal.
    void Init(const std::function<void()>& a_accept, int a_medalIndex);

private:
    engine::Ref<engine::ui::Button> Ok;
    engine::Ref<engine::Animator> Anim;
};

} // namespace arcade
