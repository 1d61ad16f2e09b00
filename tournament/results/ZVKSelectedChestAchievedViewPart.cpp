/*
 * Fills the panel that follows a picked chest: it connects the two ways out and puts the prize
 * under an anchor. The prize id does double duty, choosing an item template or giving the amount
 * to print, so ShowPrize decides between the two before it instantiates anything. CommonSetting
 * and ShowPrize share no state beyond the template's settings and work in either order.
 */
#include "tournament/results/ZVKSelectedChestAchievedViewPart.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace tournament {

void ZVKSelectedChestAchievedViewPart::CommonSetting(const std::function<void()>& a_back,
                                                     const std::function<void()>& a_playAgain) {
    // The pairs hold pointers, so the functions are not copied into the list. An unset button or
    // an empty function is skipped.
    for (const auto& [button, action] :
         {std::pair{&m_settings.BackBtn, &a_back}, std::pair{&m_settings.PlayAgainBtn, &a_playAgain}})
        if (engine::ui::Button* control = button->Get(); control != nullptr && *action)
            control->OnClick().AddListener(*action);
}

void ZVKSelectedChestAchievedViewPart::ShowPrize(int a_prizeId) {
    // Ids 1 and 2 are also their template indexes. Any other id falls to index 0 and becomes the
    // amount: 2 shows the third template as it is, while 15 shows the first with "15 Dudid".
    const bool isItem = a_prizeId == 1 || a_prizeId == 2;
    const std::size_t index = isItem ? static_cast<std::size_t>(a_prizeId) : DUDID_PRIZE;
    // The size is tested first, so the index is in range when the template is looked up. Fewer
    // than three entries are refused even if the wanted one exists.
    if (m_settings.Prizes.size() < PRIZE_COUNT || !m_settings.Prizes[index]) {
        engine::Log::Error("ZVKSelectedChestAchievedViewPart: the template has no prize " + std::to_string(index) +
                           " to show; give it its " + std::to_string(PRIZE_COUNT) + " prize templates");
        return;
    }
    engine::SceneObject& prize = engine::Instantiate(m_settings.Prizes[index], m_settings.Anchor.Get());
    // Item prizes carry no number. For Dudid the label is child 1, which needs at least two
    // children.
    if (isItem || prize.ChildCount() < 2) return;
    if (auto* amount = prize.GetChild(1).GetComponent<engine::ui::Label>())
        amount->SetText(std::to_string(a_prizeId) + std::string(DUDID_SUFFIX));
}

void ZVKSelectedChestAchievedViewPart::LightIntensity(float a_intensity) {
    if (engine::Light* light = m_settings.BakingLight.Get()) light->SetIntensity(a_intensity);
}

} // namespace tournament

void engine::FieldKind<tournament::ZVKSelectedChestAchievedViewPart::Settings>::Read(
    const Json& a_json, tournament::ZVKSelectedChestAchievedViewPart::Settings& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    // Prizes is read as a value because it is a list of templates; the other members are
    // references to parts of the panel.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the chest panel's settings",
                               ReferenceMember<ui::Button>{"BackBtn", a_value.BackBtn},
                               ReferenceMember<ui::Button>{"PlayAgainBtn", a_value.PlayAgainBtn},
                               ReferenceMember<SceneObject>{"Anchor", a_value.Anchor},
                               ReferenceMember<tournament::ZVKResultChestUIComponent>{"Chest", a_value.Chest},
                               frame::ValueMember<std::vector<TemplateRef>>{"Prizes", a_value.Prizes},
                               ReferenceMember<Light>{"BakingLight", a_value.BakingLight});
}

void engine::FieldKind<tournament::ZVKSelectedChestAchievedViewPart::Settings>::Remap(
    tournament::ZVKSelectedChestAchievedViewPart::Settings& a_value, const CloneContext& a_context) {
    // Prizes needs no remapping, since templates are not part of the cloned panel.
    frame::RemapReferenceRecord(a_context, a_value.BackBtn, a_value.PlayAgainBtn, a_value.Anchor, a_value.Chest,
                                a_value.BakingLight);
}
