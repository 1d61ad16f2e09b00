/*
 * Shows the streak pop-up and closes it. The first run takes the streak and power-up from the
 * model, keeps the streak for the closing analytics and hands both to SetViewpartData, which shows
 * either the first-day panel or the progress panel with its dots, prize name and icon. The icon
 * comes through a callback, and the spinner is hidden only then.
 */
#include "tournament/results/DailyParticipationPrizeViewpart.h"

#include <algorithm>
#include <array>
#include <string>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "tournament/trunk/ItemPictures.h"

namespace tournament {
namespace {

using frame::TorneoAction;

// The analytics action sent on closing, by streak day 1 to 7.
constexpr std::array<TorneoAction, 7> DAY_ACTIONS{TorneoAction::PopUpInfoDiasSeguidos, TorneoAction::PopUp2DiasSeguidos,
                                                  TorneoAction::PopUp3DiasSeguidos,    TorneoAction::PopUp4DiasSeguidos,
                                                  TorneoAction::PopUp5DiasSeguidos,    TorneoAction::PopUp6DiasSeguidos,
                                                  TorneoAction::PopUp7DiasSeguidos};

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

} // namespace

void DailyParticipationPrizeViewpart::OnFirstRun() {
    if (engine::ui::Button* close = m_closeBtn.Get())
        close->OnClick().AddListener(
            engine::Delegate<>::Bind<&DailyParticipationPrizeViewpart::OnCloseButtonClick>(*this));
    const backend::DailyParticipationPrize& prize = Model().FinishedParticipationDTO().GetDailyParticipationPrize();
    // Stored because closing reads it again to choose the analytics action; SetViewpartData itself
    // does not change it.
    daysInARow = prize.DaysInARowPlaying();
    SetViewpartData(daysInARow, prize.PowerUp());
}

void DailyParticipationPrizeViewpart::SetViewpartData(int a_day, const backend::StoreItemIdentifier& a_item) {
    // No prize shows on the first day.
    SetShown(m_firstDayObj, a_day == 1);
    // Any day other than 1 takes the progress panel, so 0 shows it too, with no dot marked.
    SetShown(m_progressDayObj, a_day != 1);
    if (a_day == 1) return;
    if (engine::ui::Label* days = m_currentDaysText.Get())
        days->SetText(frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey(DAYS_TITLE_KEY), "*",
                                                       std::to_string(a_day)));
    MarkDays(a_day);
    // The icon may arrive after the player has closed the pop-up, so the callback is bound to
    // m_lifetime rather than holding a bare this.
    LoadItemIcon(Model().AssetBundleManager(), a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId(),
                 engine::BindToLifetime(
                     m_lifetime, [this](const std::shared_ptr<engine::Sprite>& a_icon) { ShowPrizeIcon(a_icon); }));
    if (engine::ui::Label* name = m_currentPrizeText.Get())
        name->SetText(frame::ZVKLocalizationService::GetTextByKey(
            services::ItemNomenclature::GetItemName(a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId())));
}

// Days 1 to the streak take the reached sprite; the row ends at its last dot, and a day below 1 marks none.
void DailyParticipationPrizeViewpart::MarkDays(int a_day) const {
    // The clamp to 0 comes before the cast, since a negative day would become a huge unsigned
    // number and mark the whole row. With 7 dots, day 3 gives 3 (indexes 0 to 2) and day 9 gives
    // 7.
    const std::size_t reached = std::min(m_progressDayDotImg.size(), static_cast<std::size_t>(std::max(a_day, 0)));
    for (std::size_t index = 0; index < reached; ++index)
        if (engine::ui::Image* dot = m_progressDayDotImg[index].Get()) dot->SetSprite(m_progressDot.Shared());
}

void DailyParticipationPrizeViewpart::ShowPrizeIcon(const std::shared_ptr<engine::Sprite>& a_icon) const {
    // A missing texture leaves the spinner turning, as a missing bundle does.
    if (!a_icon) return;
    if (engine::ui::Image* image = m_currentPrizeImg.Get()) {
        // The sprite is set before the image is made active, so the image does not appear without
        // its icon.
        image->SetSprite(a_icon);
        image->Object().SetActive(true);
    }
    SetShown(m_loadingSpinner, false);
}

void DailyParticipationPrizeViewpart::OnCloseButtonClick() {
    // The table starts at day 1, so day 7 reads index 6. Day 0 or day 8 sends nothing, but the
    // pop-up still closes.
    if (daysInARow >= 1 && daysInARow <= static_cast<int>(DAY_ACTIONS.size()))
        frame::MyAnalytics::Torneo()[DAY_ACTIONS[static_cast<std::size_t>(daysInARow - 1)]].Send();
    engine::Destroy(Object());
}

} // namespace tournament
