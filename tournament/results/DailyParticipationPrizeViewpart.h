#pragma once

#include <string_view>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tournament/results/DailyParticipationPrizeViewpartModel.h"

namespace tournament {

// The pop-up over the after-game summary that tells how many days in a row the player has played the
// tournament and which power-up the streak earned.
//
//   auto& prize = *engine::Instantiate(*engine::Resources::Load(DailyParticipationPrizeViewpart::TEMPLATE_PATH),
//                                      canvas).GetComponent<DailyParticipationPrizeViewpart>();
//   prize.Construct(std::make_shared<DailyParticipationPrizeViewpartModel>(loader, answer));
//
// It shows its day when it first runs and makes no request but the prize's icon. Close sends the day's
// analytics action (days 1 to 7) and destroys the pop-up. Main thread only.
class DailyParticipationPrizeViewpart final
    : public engine::CopyableComponent<DailyParticipationPrizeViewpart,
                                       frame::ZVKViewPart<DailyParticipationPrizeViewpartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/DailyParticipationPrizeViewpart"};
    static constexpr std::string_view DAYS_TITLE_KEY{"Tournament_RewardForDays_Title"};

    DailyParticipationPrizeViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = DailyParticipationPrizeViewpart;
        return engine::json::FieldList(
            Field("m_closeBtn", &Self::m_closeBtn), Field("m_firstDayObj", &Self::m_firstDayObj),
            Field("m_progressDayObj", &Self::m_progressDayObj),
            Field("m_progressDayDotImg", &Self::m_progressDayDotImg), Field("m_progressDot", &Self::m_progressDot),
            Field("m_currentDaysText", &Self::m_currentDaysText), Field("m_currentPrizeImg", &Self::m_currentPrizeImg),
            Field("m_loadingSpinner", &Self::m_loadingSpinner), Field("m_currentPrizeText", &Self::m_currentPrizeText));
    }

    void SetViewpartData(int a_day, const backend::StoreItemIdentifier& a_item);
    void OnCloseButtonClick();

protected:
    void OnFirstRun() override;

private:
    void MarkDays(int a_day) const;
    void ShowPrizeIcon(const std::shared_ptr<engine::Sprite>& a_icon) const;

    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::SceneObject> m_firstDayObj;
    engine::Ref<engine::SceneObject> m_progressDayObj;
    std::vector<engine::Ref<engine::ui::Image>> m_progressDayDotImg;
    engine::AssetRef<engine::Sprite> m_progressDot;
    engine::Ref<engine::ui::Label> m_currentDaysText;
    engine::Ref<engine::ui::Image> m_currentPrizeImg;
    engine::Ref<engine::SceneObject> m_loadingSpinner;
    engine::Ref<engine::ui::Label> m_currentPrizeText;
    int daysInARow{};
    engine::Lifetime m_lifetime;
};

} // namespace tournament
