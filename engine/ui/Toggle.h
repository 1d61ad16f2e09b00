#pragma once
// A toggle: on or off, flipped by a click or a submit, with an optional group that keeps one member on
// and a graphic (the check mark) shown while it is on.
//
//   Toggle& sound = soundObject.AddComponent<Toggle>();
//   sound.SetGraphic(&checkMark);
//   sound.OnValueChanged().AddListener(settings.GetLifetime(), [&](bool a_on) { settings.SetSound(a_on); });
//
// SetIsOn raises OnValueChanged when the value changes; SetIsOnWithoutNotify does not. In a group that
// does not allow switching off, the last toggle on cannot be turned off. The check mark shows by its
// tint's alpha (1 on, 0 off). Main thread only.

#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

class Toggle : public CopyableComponent<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;

    [[nodiscard]] bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool a_on) { Set(a_on, Notify::Yes); }
    void SetIsOnWithoutNotify(bool a_on) { Set(a_on, Notify::No); }
    [[nodiscard]] ToggleGroup* Group() const noexcept { return m_group.Get(); }
    void SetGroup(ToggleGroup* a_group);
    [[nodiscard]] Graphic* GetGraphic() const noexcept { return m_graphic.Get(); }
    void SetGraphic(Graphic* a_graphic);
    [[nodiscard]] UiEvent<bool>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& a_data) override;
    void OnSubmit(BaseEventData& a_data) override;

    static auto SerializedFields() {
        return json::FieldList(Selectable::SerializedFields(), json::Field("m_isOn", &Toggle::m_isOn),
                               json::Field("m_group", &Toggle::m_group), json::Field("m_graphic", &Toggle::m_graphic));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    void Set(bool a_on, Notify a_notify);
    void InternalToggle();
    void JoinGroup(ToggleGroup* a_group);
    void ShowGraphic() const;

    bool m_isOn{};
    Ref<ToggleGroup> m_group{};
    Ref<Graphic> m_graphic{};
    UiEvent<bool> m_onValueChanged{};
};

} // namespace engine::ui
