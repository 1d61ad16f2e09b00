/*
 * Logs the object's name on each click of the Button beside it. OnEnable and OnDisable bind the
 * same method and object, so adding and removing stay paired and re-enabling does not log a click
 * twice.
 */
#include "app/probes/ButtonLog.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {

void ButtonLog::OnEnable() {
    if (auto* button = Object().GetComponent<engine::ui::Button>())
        button->OnClick().AddListener(engine::Delegate<>::Bind<&ButtonLog::Clicked>(*this));
}

void ButtonLog::OnDisable() {
    if (auto* button = Object().GetComponent<engine::ui::Button>())
        button->OnClick().RemoveListener(engine::Delegate<>::Bind<&ButtonLog::Clicked>(*this));
}

void ButtonLog::Clicked() {
    engine::Log::Message("clicked " + Object().Name());
}

} // namespace app
