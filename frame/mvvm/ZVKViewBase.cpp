#include "frame/mvvm/ZVKViewBase.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace frame {

void ZVKViewBase<void>::Show() {
    if (!m_constructed)
        throw InvalidOperationError(
            "The view must be Constructed before being showed, Have you call Construct / Init ?");
    Object().SetActive(true);
}

void ZVKViewBase<void>::OnFrame() {
    // Only the shown screen gets here: hidden objects have no frame steps.
    if (engine::Input::IsInstalled() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonAction();
    ExtendedOnFrame();
}

} // namespace frame
