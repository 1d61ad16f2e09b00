#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/dto/store/BuyLivesDTO.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scrollbar.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/lives/LivesViewpartModel.h"

namespace store {

class BuyLivesViewpart;
class InfoLivesUIComponent;

// The lives panel over the screen that opens it (the home's tournament card, the tournament lobby): the
// prize money and lives, the countdown to the next free life, and the three lives packs on a strip paged by
// swipe or arrows, with a details panel and the purchase dialog of the pack shown.
//
//   auto& lives = *engine::Instantiate(*engine::Resources::Load(LivesViewpart::TEMPLATE_PATH), canvas)
//                      .GetComponent<LivesViewpart>();
//   lives.Construct(std::make_shared<LivesViewpartModel>(FromView::Home, player, store, onLife, onReset, onClose));
//
// When it first runs it asks for the lives; each answer rewrites it. The details panel and the purchase
// dialog open beside it, under its parent. Close runs the opener's close action and destroys the panel.
// Main thread only.
class LivesViewpart final : public engine::CopyableComponent<LivesViewpart, frame::ZVKViewPart<LivesViewpartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/LivesViewpart"};
    static constexpr std::string_view NEXT_LIFE_KEY{"Tournament_NextLifeIn_Text"};
    // The least swipe, in pointer x passed through the camera's viewport-to-screen conversion (pixels times
    // the screen width): about 46 pixels on a screen 1080 pixels wide.
    static constexpr float DRAG_VALUE{50000.0f};
    static constexpr float PAGE_STEP{0.5f};
    static constexpr float PAGE_SECONDS{0.25f};
    // How long after a countdown ends, or a purchase, the lives are asked again.
    static constexpr double REFRESH_SECONDS{1.0};

    LivesViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = LivesViewpart;
        return engine::json::FieldList(
            Field("m_closeBtn", &Self::m_closeBtn), Field("m_goLeftBtn", &Self::m_goLeftBtn),
            Field("m_goRightBtn", &Self::m_goRightBtn), Field("m_buyLivesBtn", &Self::m_buyLivesBtn),
            Field("m_showDetails", &Self::m_showDetails), Field("m_moneyCount", &Self::m_moneyCount),
            Field("m_livesCount", &Self::m_livesCount), Field("m_timeToNextLive", &Self::m_timeToNextLive),
            Field("m_packPrice", &Self::m_packPrice), Field("m_scrollIntro", &Self::m_scrollIntro),
            Field("m_slidingZone", &Self::m_slidingZone), Field("m_currentPageImage", &Self::m_currentPageImage),
            Field("m_currentPageHole", &Self::m_currentPageHole), Field("m_currentPageFill", &Self::m_currentPageFill),
            Field("m_infoLives", &Self::m_infoLives), Field("m_buyLives", &Self::m_buyLives));
    }

    // Paging: the strip's positions 0, 0.5 and 1 show packs 0, 1 and 2; any other value is ignored.
    void PageTo(float a_value);
    [[nodiscard]] float ScrollValue() const noexcept { return m_scrollValue; }
    [[nodiscard]] bool CountingDown() const noexcept { return m_onCountDown; }

    // What is open beside the panel, or null.
    [[nodiscard]] InfoLivesUIComponent* CurrentInfoLives() const { return m_currentInfoLives.Get(); }
    [[nodiscard]] BuyLivesViewpart* CurrentBuyLives() const { return m_currentBuyLives.Get(); }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void OnClose();
    void OnGoLeft();
    void OnGoRight();
    void SetArrowsInteractable(bool a_interactable) const;
    void SetDragLocks(bool a_locked) const;
    void OnPaged(int a_page) const;
    void FollowSwipe();
    [[nodiscard]] static engine::Vector3 PointerPoint();

    void OnLives(const std::optional<backend::BuyLivesDTO>& a_lives);
    void CountDown();
    void ShowDetails();
    void OpenBuyLives();
    void CloseBuyLives();
    void OnBuyConfirmed();
    // A second later: the opener's new-life hook, then the lives asked again.
    engine::Routine AddNewLiveAndRefresh();

    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Button> m_goLeftBtn;
    engine::Ref<engine::ui::Button> m_goRightBtn;
    engine::Ref<engine::ui::Button> m_buyLivesBtn;
    engine::Ref<engine::ui::Button> m_showDetails;
    engine::Ref<engine::ui::Label> m_moneyCount;
    engine::Ref<engine::ui::Label> m_livesCount;
    engine::Ref<engine::ui::Label> m_timeToNextLive;
    std::vector<engine::Ref<engine::ui::Label>> m_packPrice;
    engine::Ref<engine::ui::Scrollbar> m_scrollIntro;
    engine::Ref<engine::SceneObject> m_slidingZone;
    std::vector<engine::Ref<engine::ui::Image>> m_currentPageImage;
    engine::AssetRef<engine::Sprite> m_currentPageHole;
    engine::AssetRef<engine::Sprite> m_currentPageFill;
    engine::TemplateRef m_infoLives;
    engine::TemplateRef m_buyLives;

    std::optional<backend::BuyLivesDTO> m_buyLivesDTO{};
    std::string m_nextLiveText{};
    engine::Ref<InfoLivesUIComponent> m_currentInfoLives{};
    engine::Ref<BuyLivesViewpart> m_currentBuyLives{};
    engine::Vector3 m_initT{};
    engine::Vector3 m_endT{};
    bool m_onCountDown{};
    double m_countDownTime{};
    // The whole second the countdown text shows.
    std::optional<std::int64_t> m_shownSecond{};
    // The free life whose countdown ran out: the server may still name it until it has come, and counting
    // down to it again would ask for the lives every second.
    std::optional<double> m_endedTimerLives{};
    float m_scrollValue{};
};

} // namespace store
