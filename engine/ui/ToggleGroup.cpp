/*
 * Holds its member toggles in joining order and enforces the rule on how many may be on. The list
 * has raw pointers and owns nothing, so it relies on toggles unregistering before they go away.
 * Turning a member off goes through that toggle's Set, which calls back into this group while the
 * loops here are running.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle& a_toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), &a_toggle) == m_toggles.end()) m_toggles.push_back(&a_toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& a_toggle) {
    // Erasing keeps the order of the rest, and a toggle that rejoins goes to the end, so disabling
    // and enabling one can change which member counts as first.
    std::erase(m_toggles, &a_toggle);
}

void ToggleGroup::NotifyToggleOn(const Toggle& a_toggle, Notify a_notify) {
    // Walks by index and rereads the size each pass, because a value listener may add or remove
    // members and so invalidate iterators.
    for (std::size_t index = 0; index < m_toggles.size(); ++index) {
        Toggle& other = *m_toggles[index];
        if (&other == &a_toggle) continue;
        if (a_notify == Notify::Yes)
            other.SetIsOn(false);
        else
            other.SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* a_toggle) { return a_toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    // Active here means switched on.
    std::copy_if(m_toggles.begin(), m_toggles.end(), std::back_inserter(active),
                 [](const Toggle* a_toggle) { return a_toggle->IsOn(); });
    return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto found =
        std::find_if(m_toggles.begin(), m_toggles.end(), [](const Toggle* a_toggle) { return a_toggle->IsOn(); });
    return found != m_toggles.end() ? *found : nullptr;
}

void ToggleGroup::SetAllTogglesOff(Notify a_notify) {
    const bool allowed = m_allowSwitchOff;
    // Lifted during the loop, otherwise the last toggle still on would put itself back on in Set.
    m_allowSwitchOff = true;
    for (std::size_t index = 0; index < m_toggles.size(); ++index) {
        if (a_notify == Notify::Yes)
            m_toggles[index]->SetIsOn(false);
        else
            m_toggles[index]->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) {
        m_toggles.front()->SetIsOn(true);
        NotifyToggleOn(*m_toggles.front());
    }
    // Several can be on because Set ignores the group while it is inactive. With B and C on in A,
    // B, C, B is kept and C goes off.
    const Toggle* first = GetFirstActiveToggle();
    for (std::size_t index = 0; index < m_toggles.size(); ++index)
        if (m_toggles[index] != first && m_toggles[index]->IsOn()) m_toggles[index]->SetIsOn(false);
}

} // namespace engine::ui
