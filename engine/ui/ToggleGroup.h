#pragma once
// A set of toggles of which at most one is on (exactly one unless switching off is allowed).
//
//   ToggleGroup& tabs = bar.AddComponent<ToggleGroup>();
//   firstTab.SetGroup(&tabs);  secondTab.SetGroup(&tabs);
//   secondTab.SetIsOn(true);                                   // the first goes off
//
// Toggles join while they are enabled and leave when disabled or moved to another group. When the group
// starts, or a toggle joins, and switching off is not allowed, the first toggle is turned on if none is.
// Main thread only.

#include <vector>

#include "engine/json/FieldList.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public CopyableComponent<ToggleGroup, UiBehaviour> {
public:
    ToggleGroup() = default;
    // A copy starts with no members: its toggles join it as they are enabled.
    ToggleGroup(const ToggleGroup& a_other) : CopyableComponent(a_other), m_allowSwitchOff(a_other.m_allowSwitchOff) {}

    [[nodiscard]] bool AllowSwitchOff() const noexcept { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool a_allow) { m_allowSwitchOff = a_allow; }

    // Membership, kept by the toggles.
    void RegisterToggle(Toggle& a_toggle);
    void UnregisterToggle(const Toggle& a_toggle);

    // Turns the other members off.
    void NotifyToggleOn(const Toggle& a_toggle, Notify a_notify = Notify::Yes);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(Notify a_notify = Notify::Yes);
    void EnsureValidState();

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_allowSwitchOff", &ToggleGroup::m_allowSwitchOff));
    }

protected:
    void OnFirstRun() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_allowSwitchOff{};
    std::vector<Toggle*> m_toggles{};
};

} // namespace engine::ui
