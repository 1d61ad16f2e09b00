#pragma once
// The base of the controls (button, toggle, slider, scrollbar, input field): interactable or not, its
// state (normal, highlighted, pressed, selected, disabled) from the pointer and the selection, and the
// tint that state lays over its target graphic.
//
//   button.SetTargetGraphic(&background);
//   button.SetInteractable(false);                       // Disabled; the button ignores clicks
//   if (button.CurrentSelectionState() == Selectable::SelectionState::Pressed) { … }
//
// A control is interactable when its own flag is set and every canvas group above allows interaction.
// A press on an interactable control selects it (unless its navigation is None), so after a click it
// reads Selected until something else is selected. The state is worked out again on every pointer,
// selection, interactable or canvas-group change. Main thread only.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class Graphic;

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    // With None a press does not select the control.
    enum class Navigation { None, Automatic };

    // Settings.
    [[nodiscard]] bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool a_interactable);
    [[nodiscard]] Transition GetTransition() const noexcept { return m_transition; }
    void SetTransition(Transition a_transition);
    [[nodiscard]] const ColorBlock& Colors() const noexcept { return m_colors; }
    void SetColors(const ColorBlock& a_colors);
    [[nodiscard]] Graphic* TargetGraphic() const noexcept { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* a_graphic);
    [[nodiscard]] Navigation GetNavigation() const noexcept { return m_navigation; }
    void SetNavigation(Navigation a_navigation) { m_navigation = a_navigation; }

    // State.
    // The own flag and the canvas groups above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPointerInside() const noexcept { return m_pointerInside; }
    [[nodiscard]] bool IsPointerDown() const noexcept { return m_pointerDown; }
    [[nodiscard]] bool HasSelection() const noexcept { return m_hasSelection; }
    // Makes this control the current event system's selection.
    void Select();

    // Handlers.
    void OnPointerDown(PointerEventData& a_data) override;
    void OnPointerUp(PointerEventData& a_data) override;
    void OnPointerEnter(PointerEventData& a_data) override;
    void OnPointerExit(PointerEventData& a_data) override;
    void OnSelect(BaseEventData& a_data) override;
    void OnDeselect(BaseEventData& a_data) override;
    void OnCanvasGroupChanged() override { EvaluateAndTransition(); }

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_interactable", &Selectable::m_interactable),
                               json::Field("m_transition", &Selectable::m_transition),
                               json::Field("m_colors", &Selectable::m_colors),
                               json::Field("m_targetGraphic", &Selectable::m_targetGraphic),
                               json::Field("m_navigation", &Selectable::m_navigation));
    }

protected:
    Selectable() = default;
    Selectable(const Selectable& a_other);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneContext& a_context) override;

    void EvaluateAndTransition();
    // Whether a press or drag of the pointer may move the control's value: active, interactable, left button.
    [[nodiscard]] bool MayDrag(const PointerEventData& a_data) const;
    // Lays the state's tint over the target graphic; controls add their own looks.
    virtual void DoStateTransition(SelectionState a_state);

private:
    bool m_interactable{true};
    Transition m_transition{Transition::ColorTint};
    ColorBlock m_colors{};
    Ref<Graphic> m_targetGraphic{};
    Navigation m_navigation{Navigation::Automatic};
    bool m_pointerInside{};
    bool m_pointerDown{};
    bool m_hasSelection{};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::Selectable::Transition> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::Selectable::Transition>, 2> VALUES{
        {{"None", engine::ui::Selectable::Transition::None},
         {"ColorTint", engine::ui::Selectable::Transition::ColorTint}}};
};

template <> struct engine::EnumNames<engine::ui::Selectable::Navigation> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::Selectable::Navigation>, 2> VALUES{
        {{"None", engine::ui::Selectable::Navigation::None},
         {"Automatic", engine::ui::Selectable::Navigation::Automatic}}};
};
