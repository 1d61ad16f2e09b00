#pragma once
// A button: a click on it (through the event system) or a submit while it is selected raises OnClick,
// when it is active and interactable.
//
//   Button& play = playObject.AddComponent<Button>();
//   play.SetTargetGraphic(&playBackground);
//   play.OnClick().AddListener(Delegate<>::Bind<&HomeView::OnPlay>(view));
//
// A button that is not interactable still catches the pointer, so nothing behind it is clicked; it just
// does not raise OnClick. Tests and scripts click it through the event system (a pointer down and up
// over it), never by invoking OnClick. Main thread only.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public CopyableComponent<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;

    [[nodiscard]] UiEvent<>& OnClick() noexcept { return m_onClick; }

    void OnPointerClick(PointerEventData& a_data) override;
    void OnSubmit(BaseEventData& a_data) override;

private:
    void Press();

    UiEvent<> m_onClick{};
};

} // namespace engine::ui
