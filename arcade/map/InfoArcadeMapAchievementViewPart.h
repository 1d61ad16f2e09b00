#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace arcade {

// The panel announcing that a new level or a world's chest has been opened on the arcade map; its
// animation is the template's own.
//
//   panel.CallNewLevelAchieved([panel = engine::Ref(panel.Object())] { engine::Destroy(*panel); });
//
// Main thread only.
class InfoArcadeMapAchievementViewPart final : public engine::CopyableComponent<InfoArcadeMapAchievementViewPart> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("Ok", &InfoArcadeMapAchievementViewPart::Ok),
                                       Field("Anim", &InfoArcadeMapAchievementViewPart::Anim));
    }

    // Each adds the action, when there is one, to the OK button.
    void CallNewLevelAchieved(const std::function<void()>& a_accept) { CommonSetting(a_accept); }
    void CallNewChestAchieved(const std::function<void()>& a_accept) { CommonSetting(a_accept); }

private:
    void CommonSetting(const std::function<void()>& a_accept);

    engine::Ref<engine::ui::Button> Ok;
    engine::Ref<engine::Animator> Anim;
};

} // namespace arcade
