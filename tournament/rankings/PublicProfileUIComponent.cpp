/*
 * Drives a player's profile card: Init stores the two actions and binds the buttons,
 * SetProfileData turns raw figures into label texts, and the button handlers then work the tabs
 * and the options panel. The options panel keeps no state flag; its state is read back from the
 * panel's scale and the backdrop's colour, which the open and close animations move between two
 * rest states. Missing labels, buttons and contents are skipped, so a template may omit them.
 */
#include "tournament/rankings/PublicProfileUIComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/dto/player/Medals.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/components/ActivableChangingColorAndSonTypography.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"

namespace tournament {
namespace {

using engine::ui::Button;
using engine::ui::Label;

constexpr float kMillion{1'000'000.0f};
constexpr float kThousand{1'000.0f};
// Width of one difficulty band; 0 to 100 divided by it gives 0 to 5, and ShowDifficulty folds the
// 5 into the last band.
constexpr int kDifficultyBand{20};

// Binds a button once, however often the card is initialised.
template <auto Method> void Bind(const engine::Ref<Button>& a_button, PublicProfileUIComponent& a_card) {
    if (Button* button = a_button.Get()) {
        const auto listener = engine::Delegate<>::Bind<Method>(a_card);
        // Removing an equal delegate first is what keeps a repeated Init from running the handler
        // twice per click.
        button->OnClick().RemoveListener(listener);
        button->OnClick().AddListener(listener);
    }
}

void SetText(const engine::Ref<Label>& a_label, const std::string& a_text) {
    if (Label* label = a_label.Get()) label->SetText(a_text);
}

void SetActive(const engine::Ref<engine::SceneObject>& a_object, bool a_active) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_active);
}

// Changes the tab's look and nothing else; a tab without the toggle component is left as it is.
void Toggle(const engine::Ref<Button>& a_tab, frame::Activation a_activation) {
    if (Button* tab = a_tab.Get())
        if (auto* toggle = tab->Object().GetComponent<frame::ActivableChangingColorAndSonTypography>())
            toggle->Change(a_activation);
}

// Money is cut to cents before it is shortened.
std::string MoneyText(float a_money) {
    // Floor never shows more than the amount: 12.349 becomes 12.34. The euro sign follows any
    // suffix, so 1234.5 ends as "1.23k€".
    return PublicProfileUIComponent::AddPrefix(std::floor(a_money * 100.0f) / 100.0f) + "€";
}

} // namespace

std::string PublicProfileUIComponent::AddPrefix(float a_amount) {
    // Dividing by 10,000, flooring and dividing by 100 leaves two decimals, cut rather than
    // rounded: 2,345,678 gives 234, then 2.34.
    if (a_amount > kMillion) return frame::NumberText::Culture(std::floor(a_amount / 10'000.0f) / 100.0f) + "M";
    if (a_amount >= kThousand) {
        // Counts whole tens, which become two decimals of a thousand: 1234 gives 123, then 1.23.
        // For 123,456 the 12,345 tens reach the limit below and are cut to 12,340, which gives
        // 123.4.
        float tens = std::floor(a_amount / 10.0f);
        // From 100k on the card shows one decimal of the thousands only.
        if (tens >= 10'000.0f) tens = std::floor(tens / 10.0f) * 10.0f;
        return frame::NumberText::Culture(tens / 100.0f) + "k";
    }
    // Nothing is cut here; MoneyText has already reduced its amounts to cents.
    return frame::NumberText::Invariant(a_amount);
}

void PublicProfileUIComponent::Init(bool a_hasPicture, Action a_onClickEditProfile, Action a_onClickLogOut) {
    if (home::AvatarUIComponent* avatar = m_avatarUIComponent.Get()) {
        avatar->Init(false, a_hasPicture, true);
        avatar->ShadowVisible(true);
    }
    // A later Init replaces both actions. Either may be empty, and its button then does nothing.
    m_onClickEditProfile = std::move(a_onClickEditProfile);
    m_onClickLogOut = std::move(a_onClickLogOut);
    Bind<&PublicProfileUIComponent::OnBack>(m_backButton, *this);
    Bind<&PublicProfileUIComponent::OnOptions>(m_optionsButton, *this);
    Bind<&PublicProfileUIComponent::OnOptionsBackGround>(m_optionsBackGroundButton, *this);
    Bind<&PublicProfileUIComponent::OnEdit>(m_editButton, *this);
    Bind<&PublicProfileUIComponent::OnLogOut>(m_logOutButton, *this);
    Bind<&PublicProfileUIComponent::OnTournamentTab>(m_tournamentButton, *this);
    Bind<&PublicProfileUIComponent::OnArcadeTab>(m_arcadeButton, *this);
}

void PublicProfileUIComponent::SetProfileData(const std::string& a_myUserName, const std::string& a_profileUserName,
                                              float a_moneyWon, float a_moneyDonated, int a_leage, int a_gamesPlayed,
                                              int a_dificulty, const backend::Medals& a_medalsAchieved,
                                              int a_totalArcadeDudid) {
    // Shown for one's own profile, never hidden again here.
    if (a_myUserName == a_profileUserName)
        if (Button* options = m_optionsButton.Get()) options->Object().SetActive(true);
    SetText(m_userName, a_profileUserName);
    SetText(m_moneyWon, MoneyText(a_moneyWon));
    SetText(m_moneyDonated, MoneyText(a_moneyDonated));
    ShowLeague(a_leage);
    SetText(m_gamesPlayed, std::to_string(a_gamesPlayed));
    ShowDifficulty(a_dificulty);
    // Bronze, silver, gold is the order the template's medal labels must follow, since they are
    // matched by index.
    const std::array<int, 3> medals{a_medalsAchieved.Bronze(), a_medalsAchieved.Silver(), a_medalsAchieved.Gold()};
    // Stops at the shorter of the two lists, so a template with fewer than three labels is not
    // read past its end.
    for (std::size_t index = 0; index < medals.size() && index < m_medalsAchieved.size(); ++index)
        SetText(m_medalsAchieved[index], std::to_string(medals[index]));
    SetText(m_totalArcadeDudid, std::to_string(a_totalArcadeDudid));
}

void PublicProfileUIComponent::ShowLeague(int a_leage) {
    // The league is an index into the template's colour list, so the valid range follows that
    // list's size; an empty list rejects every league.
    if (a_leage < 0 || static_cast<std::size_t>(a_leage) >= m_leage.size()) {
        engine::Log::Warning("PublicProfileUIComponent: league " + std::to_string(a_leage) +
                             " has no colour; the card keeps the colour it has");
        return;
    }
    if (engine::ui::Image* background = m_leageBackground.Get())
        background->SetColor(m_leage[static_cast<std::size_t>(a_leage)]);
}

void PublicProfileUIComponent::ShowDifficulty(int a_dificulty) {
    // Clamping comes first so that the band below can't be negative.
    const int difficulty = std::clamp(a_dificulty, 0, MAX_DIFICULTY);
    if (difficulty != a_dificulty)
        engine::Log::Warning("PublicProfileUIComponent: difficulty " + std::to_string(a_dificulty) +
                             " lies outside 0 to 100; the card shows " + std::to_string(difficulty));
    // 45 gives band 2, the third key. 100 / 20 is 5, one past the last key, so the minimum brings
    // it back to 4.
    const auto band = static_cast<std::size_t>(std::min(difficulty / kDifficultyBand, 4));
    SetText(m_dificulty, frame::ZVKLocalizationService::GetTextByKey(PIMBO_DIFICULTY_KEYS[band]));
}

void PublicProfileUIComponent::SetPhoto(std::shared_ptr<engine::Sprite> a_sprite) {
    if (home::AvatarUIComponent* avatar = m_avatarUIComponent.Get()) avatar->SetPhoto(std::move(a_sprite));
}

PublicProfileUIComponent::OptionsState PublicProfileUIComponent::CurrentOptionsState() const {
    const engine::Transform* panel = m_optionsPanel.Get();
    const engine::ui::Image* backdrop = m_optionsBackGround.Get();
    // Reporting a missing part as Moving makes UsingOptionsButtons return early, which is why
    // OpenOptions and CloseOptions may dereference both references untested.
    if (panel == nullptr || backdrop == nullptr) return OptionsState::Moving;
    const engine::Vector3 scale = panel->LocalScale();
    const engine::Color colour = backdrop->GetColor();
    // Both parts must be at rest, as the two animations run in turn and one part arrives before
    // the other. The backdrop must also be black: with another tint neither rest state matches and
    // the panel would not react to its buttons.
    if (scale == engine::Vector3(1.0f, 0.0f, 1.0f) && colour == engine::Color(0.0f, 0.0f, 0.0f, 0.0f))
        return OptionsState::Closed;
    if (scale == engine::Vector3(1.0f, 1.0f, 1.0f) && colour == engine::Color(0.0f, 0.0f, 0.0f, OPTIONS_BACKDROP_ALPHA))
        return OptionsState::Open;
    return OptionsState::Moving;
}

// The options button passes true and the backdrop false, so either closes an open panel but only
// the button opens a closed one. Clicks during an animation are dropped, not queued.
void PublicProfileUIComponent::UsingOptionsButtons(bool a_canOpenOptions) {
    switch (CurrentOptionsState()) {
    case OptionsState::Closed:
        if (a_canOpenOptions) OpenOptions();
        return;
    case OptionsState::Open:
        CloseOptions();
        return;
    case OptionsState::Moving:
        return;
    }
}

void PublicProfileUIComponent::OpenOptions() {
    engine::ui::Image& backdrop = *m_optionsBackGround;
    engine::Transform& panel = *m_optionsPanel;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // Set before the fade starts, so the backdrop takes clicks from the first frame.
    backdrop.SetRaycastTarget(true);
    // The backdrop darkens first, then the panel unfolds vertically: 0.125 s plus 0.25 s. The end
    // values must equal those CurrentOptionsState tests for Open, or the panel could not be closed
    // again. The lifetime token ties the sequence to the card, which may be destroyed midway.
    m_optionsAnimation =
        tweens.NewSequence()
            .Append(engine::tween::Fade(tweens, backdrop, OPTIONS_BACKDROP_ALPHA, OPTIONS_FADE_SECONDS))
            .Append(engine::tween::Scale(tweens, panel, {1.0f, 1.0f, 1.0f}, OPTIONS_SCALE_SECONDS))
            .SetLiveness(GetLifetime().Token());
}

void PublicProfileUIComponent::CloseOptions() {
    engine::ui::Image& backdrop = *m_optionsBackGround;
    engine::Transform& panel = *m_optionsPanel;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    backdrop.SetRaycastTarget(false);
    // Mirrors OpenOptions: the panel folds first, then the backdrop clears, ending on the values
    // tested for Closed.
    m_optionsAnimation = tweens.NewSequence()
                             .Append(engine::tween::Scale(tweens, panel, {1.0f, 0.0f, 1.0f}, OPTIONS_SCALE_SECONDS))
                             .Append(engine::tween::Fade(tweens, backdrop, 0.0f, OPTIONS_FADE_SECONDS))
                             .SetLiveness(GetLifetime().Token());
}

// Switches contents and tab looks together, so the highlighted tab matches the visible content.
void PublicProfileUIComponent::ShowTab(Tab a_tab) {
    const bool tournament = a_tab == Tab::Tournament;
    SetActive(m_tournamentContent, tournament);
    SetActive(m_arcadeContent, !tournament);
    Toggle(m_tournamentButton, tournament ? frame::Activation::Active : frame::Activation::Inactive);
    Toggle(m_arcadeButton, tournament ? frame::Activation::Inactive : frame::Activation::Active);
}

void PublicProfileUIComponent::OnBack() {
    engine::Destroy(Object());
}

// The actions run from copies: what they do may destroy the card.
void PublicProfileUIComponent::OnEdit() {
    if (const Action action = m_onClickEditProfile) action();
}

void PublicProfileUIComponent::OnLogOut() {
    if (const Action action = m_onClickLogOut) action();
}

} // namespace tournament
