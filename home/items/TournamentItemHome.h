#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/items/TournamentCountdown.h"
#include "home/items/TournamentItemModel.h"
#include "home/items/ViewItemMenu.h"

namespace engine {
class Sprite;
}

namespace home {

enum class ZVKGameState : int;

// The tournament card, the carousel's first item: whether a tournament runs, its prize and the countdown
// to its end, the player's lives with the countdown to the next free life, and the lives panel.
//
//   card.Construct(homeModel.TournamentModel(false, lockCarousel, recolour));
//   card.AddActions([&] { if (card.IsActive()) homeModel.GoToGame(); }, [&] { card.OpenLivesViewpart(); });
//
// It follows every state its model hands it. When a countdown runs out it asks for a fresh state, never
// twice within TIME_OUT_SPACING_SECONDS (a server still calling a closed tournament running would be asked
// at every answer otherwise). A state it cannot classify is logged and changes only the lives.
// Main thread only.
class TournamentItemHome final
    : public engine::CopyableComponent<TournamentItemHome, ViewItemMenu<TournamentItemModel>> {
public:
    static constexpr float TIME_OUT_SPACING_SECONDS{5.0f};
    // The next-life countdown ends at this many seconds, and the fresh state is asked this long after.
    static constexpr float LIVES_COUNTDOWN_END_SECONDS{1.0f};
    static constexpr float LIVES_REFRESH_DELAY_SECONDS{1.0f};
    static constexpr std::string_view ACTIVE_PARAMETER{"Active"};
    static constexpr std::string_view ACTIVE_WITHOUT_LIVES_PARAMETER{"ActiveSinVidas"};
    static constexpr std::string_view INACTIVE_PARAMETER{"Inactive"};

    TournamentItemHome() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TournamentItemHome;
        return engine::json::FieldList(
            ViewItemMenu<TournamentItemModel>::SerializedFields(),
            Field("InfoTournamentImage", &Self::m_infoTournamentImage),
            Field("InfoTournamentText", &Self::m_infoTournamentText), Field("ActiveParent", &Self::m_activeParent),
            Field("ActiveTime", &Self::m_activeTime), Field("ActivePrize", &Self::m_activePrize),
            Field("ActiveSprite", &Self::m_activeSprite), Field("UnActiveParent", &Self::m_unActiveParent),
            Field("UnActiveSprite", &Self::m_unActiveSprite), Field("Canvas", &Self::m_canvas),
            Field("LivesViewpart", &Self::m_livesViewpart), Field("LivesButton", &Self::m_livesButton),
            Field("Lives", &Self::m_lives), Field("TimeToNextLive", &Self::m_timeToNextLive),
            Field("Anim", &Self::m_anim));
    }

    // A tournament runs: the main action enters it.
    [[nodiscard]] bool IsActive() const noexcept { return m_isActive; }
    // Where the lives panel goes; the home sets its own canvas.
    void SetCanvas(engine::SceneObject& a_canvas) { m_canvas = a_canvas; }
    // The open lives panel, or null.
    [[nodiscard]] engine::SceneObject* CurrentLivesViewpart() const { return m_currentLivesViewpart.Get(); }

    // The card's extra action and its lives button's.
    void OpenLivesViewpart();
    // Applies one published home state (none before the first answer).
    void OnGetHomeDTO(const TournamentItemModel::State& a_state);
    void StartCountdown(std::int64_t a_milliseconds, std::string a_big, std::string a_small);
    void Anim_ActiveSinVidas();

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void UniqueDisposing() override;

private:
    void ApplyLook(ZVKGameState a_state, const backend::HomeViewDTO& a_home);
    void ShowClosedLook();
    void SetActive(bool a_active, const backend::HomeViewDTO* a_state);
    void SetUnActive(bool a_active);
    void Animate(std::string_view a_on);
    void ShowLives(const backend::HomeViewDTO& a_state);
    void ShowLivesLoading();
    void StopNextLifeCountdown();
    void WriteNextLife();
    // Asks for a fresh state now, or as soon as the spacing allows.
    void RequestFreshState();
    void RunPendingRequests();

    engine::Ref<engine::ui::Image> m_infoTournamentImage;
    engine::Ref<engine::ui::Label> m_infoTournamentText;
    engine::Ref<engine::SceneObject> m_activeParent;
    engine::Ref<engine::ui::Label> m_activeTime;
    engine::Ref<engine::ui::Label> m_activePrize;
    std::shared_ptr<engine::Sprite> m_activeSprite{};
    engine::Ref<engine::SceneObject> m_unActiveParent;
    std::shared_ptr<engine::Sprite> m_unActiveSprite{};
    engine::Ref<engine::SceneObject> m_canvas;
    engine::TemplateRef m_livesViewpart;
    engine::Ref<engine::ui::Button> m_livesButton;
    engine::Ref<engine::ui::Label> m_lives;
    engine::Ref<engine::ui::Label> m_timeToNextLive;
    engine::Ref<engine::SceneObject> m_currentLivesViewpart;
    std::string m_nextLiveText{};
    engine::Ref<engine::Animator> m_anim;
    bool m_isActive{};
    TournamentCountdown m_countdown{};
    bool m_onCountDown{};
    float m_countDownTime{};
    // The whole seconds last written into the next-life text, so that a frame formats only on a change.
    long long m_shownNextLifeSeconds{-1};
    engine::Ref<engine::ui::Label> m_currentTimeTx;
    // Scaled seconds until the lives are asked for again; negative while no ask waits.
    float m_livesRefreshIn{-1.0f};
    bool m_requestPending{};
    float m_nextRequestAllowedAt{};
    bool m_requestedOnce{};
};

} // namespace home
