#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace tapgame {

// The panel that goes with the gyroscope check: it asks whether the sensor works, with a button for each
// answer. It has no behaviour of its own; a screen that shows it binds the buttons. Main thread only.
class GyroNotWorkingScreen final : public engine::CopyableComponent<GyroNotWorkingScreen> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using G = GyroNotWorkingScreen;
        return engine::json::FieldList(
            Field("m_panel", &G::m_panel),
            Field("m_gyroNonWorkingScreenButtonWorks", &G::m_gyroNonWorkingScreenButtonWorks),
            Field("m_gyroNonWorkingScreenButtonDoesntWork", &G::m_gyroNonWorkingScreenButtonDoesntWork));
    }

    [[nodiscard]] engine::SceneObject* Panel() const noexcept { return m_panel.Get(); }
    [[nodiscard]] engine::ui::Button* ButtonWorks() const noexcept { return m_gyroNonWorkingScreenButtonWorks.Get(); }
    [[nodiscard]] engine::ui::Button* ButtonDoesntWork() const noexcept {
        return m_gyroNonWorkingScreenButtonDoesntWork.Get();
    }

private:
    engine::Ref<engine::SceneObject> m_panel{};
    engine::Ref<engine::ui::Button> m_gyroNonWorkingScreenButtonWorks{};
    engine::Ref<engine::ui::Button> m_gyroNonWorkingScreenButtonDoesntWork{};
};

} // namespace tapgame
