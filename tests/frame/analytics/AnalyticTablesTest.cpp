/*
 * Fetches chosen events from the MyAnalytics tables by their enum action and compares the category
 * and action texts they carry with literals. A row holds a function that looks its event up, so
 * the lookup runs inside the test body and not while the rows are being built. Nothing is sent
 * here, which is why no analytics manager is installed. A separate test checks table sizes,
 * including a table that has a category but no actions.
 */
#include "frame/analytics/AnalyticTables.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/analytics/MyAnalytics.h"

namespace frame {
namespace {

// m_event is a plain function pointer, so the lambdas in the rows must capture nothing in order to
// convert to it. m_name becomes the suffix of the test name, where GoogleTest accepts letters,
// digits and underscores and requires the names within a suite to differ.
struct WireCase {
    const char* m_name;
    Analytic& (*m_event)();
    const char* m_category;
    const char* m_action;
};

class AnalyticTablesTest : public testing::TestWithParam<WireCase> {};

TEST_P(AnalyticTablesTest, EventsCarryTheirWireTexts) {
    // The reference is to the entry the table returns. An enum value bound to the wrong entry
    // shows up here as a wrong action text, as when EnabledFromApp has to give "Enabled".
    const Analytic& event = GetParam().m_event();

    EXPECT_EQ(event.Category(), GetParam().m_category);
    EXPECT_EQ(event.Action(), GetParam().m_action);
}

// The renamed actions, the texts with accents, spaces or symbols, and the last action of long tables.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticTablesTest,
    testing::Values(
        WireCase{"ArcadeLast",
                 []() -> Analytic& { return MyAnalytics::Arcade()[ArcadeAction::BotonVolveraJugarJuego5]; }, "Arcade",
                 "BotonVolveraJugarJuego5"},
        WireCase{
            "CorazonVidasHomeAccents",
            []() -> Analytic& { return MyAnalytics::CorazonVidasHome()[CorazonVidasHomeAction::InvitaEnviadasDia]; },
            "Corazón Vidas Home", "InvitaEnviadasDía"},
        WireCase{"EditProfileRenamed",
                 []() -> Analytic& { return MyAnalytics::EditProfile()[EditMyProfileAction::GalleryPhoto]; },
                 "EditMyProfile", "GaleríaEditarPerfil"},
        WireCase{"GlobalAccent",
                 []() -> Analytic& { return MyAnalytics::Global()[GlobalAction::IdiomaTelefonoRegistro]; }, "General",
                 "IdiomaTeléfonoRegistro"},
        WireCase{"HomeGameAlreadyPlayed",
                 []() -> Analytic& { return MyAnalytics::Home()[HomeAction::VolverConJuegoJugado]; }, "Home",
                 "VolverConJuegoJugado"},
        WireCase{"NotificationsRenamed",
                 []() -> Analytic& { return MyAnalytics::Notifications()[NotificationsAction::EnabledFromApp]; },
                 "Notificaciones", "Enabled"},
        WireCase{"RegistrationSymbol",
                 []() -> Analytic& { return MyAnalytics::Registration()[RegistrationAction::EnterTerms]; }, "Register",
                 "BotonOKT&C"},
        WireCase{
            "RegistrationAccentInAFieldName",
            []() -> Analytic& { return MyAnalytics::Registration()[RegistrationAction::BotonIntroCodigoRegistro]; },
            "Register", "BotonIntroCódigoRegistro"},
        WireCase{"ResultLoserVisual",
                 []() -> Analytic& { return MyAnalytics::ResultLoser()[ResultLoserAction::Visual]; },
                 "ResultadosPerdedor", "ReclamarPremioPantGanador"},
        WireCase{"TorneoLast", []() -> Analytic& { return MyAnalytics::Torneo()[TorneoAction::PopUp7DiasSeguidos]; },
                 "Torneo", "PopUp7DiasSeguidos"},
        WireCase{"WellcomeAccent", []() -> Analytic& { return MyAnalytics::Wellcome()[WellcomeAction::Login]; },
                 "Wellcome", "IniciaSesiónWelcome"}),
    [](const testing::TestParamInfo<WireCase>& a_info) { return std::string(a_info.param.m_name); });

// A table without actions must still give its category. The count of Torneo is exact, so adding or
// removing an action there means changing the 33 as well.
TEST(AnalyticTablesCountTest, HistoricHasNoActionsAndTorneoHasThirtyThree) {
    EXPECT_EQ(MyAnalytics::Historic().Count(), 0u);
    EXPECT_EQ(MyAnalytics::Historic().Category(), "Histórico");
    EXPECT_EQ(MyAnalytics::Torneo().Count(), 33u);
}

} // namespace
} // namespace frame
