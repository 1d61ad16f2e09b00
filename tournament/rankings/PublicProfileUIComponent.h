#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/widgets/AvatarUIComponent.h"

namespace backend {
class Medals;
}

namespace engine {
class Sprite;
}

namespace tournament {

// The pop-up card of a player's profile: photo, name, money won and donated, the league's colour, and two
// tabs, tournament figures and arcade figures. On the player's own profile an options panel offers edit
// and log-out.
//
//   auto& card = *engine::Instantiate(*engine::Resources::Load(PublicProfileUIComponent::TEMPLATE_PATH), anchor)
//                     .GetComponent<PublicProfileUIComponent>();
//   card.Init(player.HasPicture(), [&] { EditProfile(); }, [&] { LogOut(); });
//   card.SetProfileData(me, me, profile.MoneyWon(), …);        // and SetPhoto once the photo arrived
//
// The card never fetches anything. Its back button destroys it. A league outside the colour list keeps the
// colour it has, and a difficulty outside 0 to 100 is taken as the nearest end; both are logged. Main
// thread only.
class PublicProfileUIComponent final : public engine::CopyableComponent<PublicProfileUIComponent> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/PublicProfileUIComponent"};

    // The difficulty's titles, from the easiest band (0 to 19) to the hardest (80 to 100).
    static constexpr std::array<std::string_view, 5> PIMBO_DIFICULTY_KEYS{
        "Tournament_DefenseSection_TitleTopBox_05", "Tournament_DefenseSection_TitleTopBox_04",
        "Tournament_DefenseSection_TitleTopBox_03", "Tournament_DefenseSection_TitleTopBox_02",
        "Tournament_DefenseSection_TitleTopBox_01"};
    static constexpr int MAX_DIFICULTY{100};

    // The options panel's two rest states and its animation, in seconds.
    static constexpr float OPTIONS_BACKDROP_ALPHA{0.6f};
    static constexpr float OPTIONS_FADE_SECONDS{0.125f};
    static constexpr float OPTIONS_SCALE_SECONDS{0.25f};

    using Action = std::function<void()>;

    PublicProfileUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = PublicProfileUIComponent;
        return engine::json::FieldList(
            Field("backButton", &Self::m_backButton), Field("optionsButton", &Self::m_optionsButton),
            Field("optionsBackGroundButton", &Self::m_optionsBackGroundButton),
            Field("optionsBackGround", &Self::m_optionsBackGround), Field("optionsPanel", &Self::m_optionsPanel),
            Field("editButton", &Self::m_editButton), Field("logOutButton", &Self::m_logOutButton),
            Field("avatarUIComponent", &Self::m_avatarUIComponent), Field("userName", &Self::m_userName),
            Field("moneyWon", &Self::m_moneyWon), Field("moneyDonated", &Self::m_moneyDonated),
            Field("leageBackground", &Self::m_leageBackground), Field("leage", &Self::m_leage),
            Field("tournamentButton", &Self::m_tournamentButton), Field("arcadeButton", &Self::m_arcadeButton),
            Field("tournamentContent", &Self::m_tournamentContent), Field("arcadeContent", &Self::m_arcadeContent),
            Field("gamesPlayed", &Self::m_gamesPlayed), Field("dificulty", &Self::m_dificulty),
            Field("medalsAchieved", &Self::m_medalsAchieved), Field("totalArcadeDudid", &Self::m_totalArcadeDudid));
    }

    // The short money form: 1234 gives "1.23k", 123456 "123.4k", 2345678 "2.34M" (in the device's
    // culture); below 1000 the amount's invariant text.
    [[nodiscard]] static std::string AddPrefix(float a_amount);

    // Prepares the avatar (loading look when a picture is coming) and binds the buttons.
    void Init(bool a_hasPicture, Action a_onClickEditProfile, Action a_onClickLogOut);
    // Fills the card; the options button is shown when the two names are equal.
    void SetProfileData(const std::string& a_myUserName, const std::string& a_profileUserName, float a_moneyWon,
                        float a_moneyDonated, int a_leage, int a_gamesPlayed, int a_dificulty,
                        const backend::Medals& a_medalsAchieved, int a_totalArcadeDudid);
    void SetPhoto(std::shared_ptr<engine::Sprite> a_sprite);
    // Opens the options panel (only with a_canOpenOptions) or closes it, once it is at rest.
    void UsingOptionsButtons(bool a_canOpenOptions);

private:
    enum class OptionsState { Closed, Open, Moving };
    enum class Tab { Tournament, Arcade };

    [[nodiscard]] OptionsState CurrentOptionsState() const;
    void OpenOptions();
    void CloseOptions();
    void ShowTab(Tab a_tab);
    void OnBack();
    void OnOptions() { UsingOptionsButtons(true); }
    void OnOptionsBackGround() { UsingOptionsButtons(false); }
    void OnEdit();
    void OnLogOut();
    void OnTournamentTab() { ShowTab(Tab::Tournament); }
    void OnArcadeTab() { ShowTab(Tab::Arcade); }
    void ShowLeague(int a_leage);
    void ShowDifficulty(int a_dificulty);

    engine::Ref<engine::ui::Button> m_backButton;
    engine::Ref<engine::ui::Button> m_optionsButton;
    engine::Ref<engine::ui::Button> m_optionsBackGroundButton;
    engine::Ref<engine::ui::Image> m_optionsBackGround;
    engine::Ref<engine::Transform> m_optionsPanel;
    engine::Ref<engine::ui::Button> m_editButton;
    engine::Ref<engine::ui::Button> m_logOutButton;
    engine::Ref<home::AvatarUIComponent> m_avatarUIComponent;
    engine::Ref<engine::ui::Label> m_userName;
    engine::Ref<engine::ui::Label> m_moneyWon;
    engine::Ref<engine::ui::Label> m_moneyDonated;
    engine::Ref<engine::ui::Image> m_leageBackground;
    std::vector<engine::Color> m_leage{};
    engine::Ref<engine::ui::Button> m_tournamentButton;
    engine::Ref<engine::ui::Button> m_arcadeButton;
    engine::Ref<engine::SceneObject> m_tournamentContent;
    engine::Ref<engine::SceneObject> m_arcadeContent;
    engine::Ref<engine::ui::Label> m_gamesPlayed;
    engine::Ref<engine::ui::Label> m_dificulty;
    std::vector<engine::Ref<engine::ui::Label>> m_medalsAchieved{};
    engine::Ref<engine::ui::Label> m_totalArcadeDudid;
    Action m_onClickEditProfile{};
    Action m_onClickLogOut{};
    engine::tween::Sequence m_optionsAnimation{};
};

} // namespace tournament
