/*
 * Fills one reward panel from the values handed in and, for the highlighted one, changes its look.
 * Widgets that are not set are skipped.
 */
#include "tournament/lobby/RewardPanel.h"

#include "engine/core/SceneObject.h"

namespace tournament {

void RewardPanel::Initialize(const std::string& a_title, const std::string& a_reward1, int a_reward2, bool a_raw) {
    // Nothing here restores the ordinary look: a later call with false hides the Pimbo but leaves
    // colours and sprite as they are.
    if (a_raw) {
        for (const engine::Ref<engine::ui::Label>* text :
             {&m_titleText, &m_subText, &m_firstRewardText, &m_secondRewardText, &m_plus})
            if (engine::ui::Label* label = text->Get()) label->SetColor(brokenWhite);
        if (engine::ui::Image* panel = m_panel.Get()) panel->SetSprite(m_panelSprite);
    }
    if (engine::ui::Label* title = m_titleText.Get()) title->SetText(a_title);
    if (engine::ui::Label* reward = m_firstRewardText.Get()) reward->SetText(a_reward1);
    if (engine::ui::Label* dudid = m_secondRewardText.Get()) dudid->SetText(std::to_string(a_reward2));
    if (engine::ui::RawImage* pimbo = m_pimboImage.Get()) pimbo->Object().SetActive(a_raw);
}

} // namespace tournament
