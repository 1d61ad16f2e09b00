// The money-transfer and fiscal-data notifications over their shared panel flow.
#include "services/notifications/kinds/FiscalStatusPanelNotification.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/localization/ZVKLocalizationService.h"
#include "home/carousel/ZVKHomeView.h"
#include "home/profile/ZVKProfileMainView.h"
#include "services/notifications/kinds/ZVKFiscalDataVerificationNotificationData.h"
#include "services/notifications/kinds/ZVKTransferMoneyNotificationData.h"
#include "store/items/StoreView.h"
#include "tournament/rankings/ZVKRankingView.h"
#include "tests/services/notifications/kinds/NotificationKindsFixture.h"
#include "tests/services/notifications/kinds/ReadRecordingGateways.h"

namespace services {
namespace {

using store::FiscalDataStatus;

// Expected texts come from the localization service by key, so the tests check which key a panel
// uses and survive a change of wording.
std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

// Both kinds go through the same steps: Execute stores the status for a logged player, the panel
// appears on a suitable screen, and its button marks the notice read and finishes it. In these
// tests home, profile and ranking count as suitable and the store does not.
class FiscalStatusPanelNotificationTest : public test::NotificationKindsFixture {
protected:
    // The status is Validated whatever a_success says, so a check of the stored status tests the
    // event's status field and not the outcome. "MT-7" is the id expected in the wallet's read
    // list.
    [[nodiscard]] std::shared_ptr<ZVKTransferMoneyNotificationData> Transfer(bool a_success) {
        auto notification = std::make_shared<ZVKTransferMoneyNotificationData>(
            ZVKTransferMoneyEventData(a_success, "", "MT-7", FiscalDataStatus::Validated),
            NotificationType::EventServer, &m_session, m_navigator, m_wallet);
        CountFinished(*notification);
        return notification;
    }
    // Carries the status Error even when a_validated is true, which keeps the flag and the stored
    // status apart. "FD-3" is the id expected in the fiscal gateway's read list.
    [[nodiscard]] std::shared_ptr<ZVKFiscalDataVerificationNotificationData> Check(bool a_validated) {
        auto notification = std::make_shared<ZVKFiscalDataVerificationNotificationData>(
            ZVKFiscalDataValidationEventData(a_validated, "", "FD-3", FiscalDataStatus::Error),
            NotificationType::PushClicked, &m_session, m_navigator, m_fiscal);
        CountFinished(*notification);
        return notification;
    }

    // Looks only at direct children of the canvas and picks them by component, so other pop-ups
    // there are not counted. Children already marked destroyed are skipped, which lets a test see
    // a panel as gone right after its button is pressed.
    [[nodiscard]] std::vector<engine::SceneObject*> Panels() const {
        std::vector<engine::SceneObject*> panels;
        for (std::size_t index = 0; index < m_popUpCanvas->ChildCount(); ++index) {
            engine::SceneObject& child = m_popUpCanvas->GetChild(index);
            if (!child.IsDestroyed() && child.GetComponent<frame::NotificationPanelUIComponent>() != nullptr)
                panels.push_back(&child);
        }
        return panels;
    }
    // The path is relative to the panel and must lead to an object with a Label, since the pointer
    // is used without a check.
    [[nodiscard]] static std::string TextOf(engine::SceneObject& a_panel, std::string_view a_path) {
        return FindIn(a_panel, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    void Press(engine::SceneObject& a_panel) { Click(FindIn(a_panel, "Window/Buttons/TextButton")); }
    // Reads the player back from local storage. The empty result means that no player was stored
    // at all, which no status value could express.
    [[nodiscard]] static std::optional<FiscalDataStatus> StoredStatus() {
        const std::optional<backend::AuthenticatedPlayer> stored =
            frame::ComplexLocalStorage<backend::AuthenticatedPlayer>().Get(
                backend::AuthenticatedPlayer::LastAuthenticatedPlayerKey);
        return stored ? std::optional<FiscalDataStatus>(stored->FiscalDataStatus()) : std::nullopt;
    }

    // The notifications are given these gateways, and the tests read back from them which ids were
    // marked read.
    test::ReadRecordingWalletGateway m_wallet;
    test::ReadRecordingFiscalDataGateway m_fiscal;
};

TEST_F(FiscalStatusPanelNotificationTest, WithoutAPlayerShowsNothingYetAndStoresNothing) {
    const auto notification = Transfer(true);
    // Makes home active without raising a screen change. The screen is suitable, so only the
    // missing player holds the panel back.
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");

    notification->Execute();

    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(StoredStatus(), std::nullopt);
    EXPECT_TRUE(m_log.Contains("ZVKTransferMoneyNotificationData : WhoIsLogged() == null"));

    ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    // The test reports the new screen to the notification itself. The panel now comes although
    // nobody has logged in since; the status alone stays unsaved.
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Home", *m_navigator.ActiveView()));
    EXPECT_EQ(Panels().size(), 1u) << "the panel still comes on a suitable screen";
}

TEST_F(FiscalStatusPanelNotificationTest, ATransferOnTheStoreStoresTheStatusAtOnceAndShowsThePanelOnTheNextHome) {
    Login();
    ShowScreen<store::StoreView>("StoreUIView(Clone)");
    const auto notification = Transfer(true);

    notification->Execute();
    // The status is saved during Execute, before any panel exists, so it does not depend on the
    // player ever answering.
    EXPECT_EQ(StoredStatus(), FiscalDataStatus::Validated);
    EXPECT_TRUE(Panels().empty());

    frame::ZVKViewBase<>& ranking = ChangeScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Ranking", ranking));
    // Reporting the same screen twice must not put a second panel over the first.
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Ranking", ranking));
    ASSERT_EQ(Panels().size(), 1u) << "built once";
    engine::SceneObject& panel = *Panels().front();
    EXPECT_EQ(TextOf(panel, "Window/Title"), Text("Common_Good"));
    EXPECT_EQ(TextOf(panel, "Window/Desc1"), Text("Wallet_NotificationSuccesInfo"));
    // Showing the panel does not finish the notification; that waits for the button.
    EXPECT_EQ(m_finished, 0);

    Press(panel);

    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_wallet.m_read, std::vector<std::string>{"MT-7"});
    EXPECT_EQ(
        m_analytics.Lines(),
        std::vector<std::string>{"analytics: event category=\"Wallet\" action=\"NúmeroDeTransferenciasOk\" value=0"});
}

TEST_F(FiscalStatusPanelNotificationTest, AFailedTransferSaysSoAndSendsNoAction) {
    Login();
    // The profile screen is suitable, so the panel appears within Execute and no screen change is
    // needed.
    ShowScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");
    const auto notification = Transfer(false);

    notification->Execute();
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Title"), Text("Common_Ups"));
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Desc1"), Text("Wallet_NotificationErrorInfo"));
    Press(*Panels().front());

    EXPECT_EQ(m_finished, 1);
    // A failed transfer is marked read and finished like a successful one; only the analytics
    // action is left out.
    EXPECT_EQ(m_wallet.m_read, std::vector<std::string>{"MT-7"});
    EXPECT_TRUE(m_analytics.Lines().empty());
}

TEST_F(FiscalStatusPanelNotificationTest, AcceptedFiscalDataLeadToTheWallet) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Check(true);

    notification->Execute();
    // The data were accepted, yet Error is stored, because the value comes from the event's status
    // and not from its validated flag.
    EXPECT_EQ(StoredStatus(), FiscalDataStatus::Error);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Title"), Text("ClaimMoney_FiscalDataVerify_Title"));
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Buttons/TextButton/Text"), Text("ClaimMoney_FiscalDataVerify_Btn"));
    Press(*Panels().front());

    // Accepted data open the wallet and refused data open the fiscal form: the flag picks the
    // route behind the same button.
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Wallet"});
    EXPECT_EQ(m_fiscal.m_read, std::vector<std::string>{"FD-3"});
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(Panels().empty());
}

TEST_F(FiscalStatusPanelNotificationTest, RefusedFiscalDataLeadBackToTheForm) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Check(false);

    notification->Execute();
    ASSERT_EQ(Panels().size(), 1u);
    // The panel puts a line break before each of the two texts, so the expected strings need it as
    // well.
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Desc0"), "\n" + Text("ClaimMoney_TextMistake1"));
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Desc1"), "\n" + Text("ClaimMoney_TextMistake2"));
    Press(*Panels().front());

    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"FiscalData"});
    EXPECT_EQ(m_fiscal.m_read, std::vector<std::string>{"FD-3"});
    EXPECT_EQ(
        m_analytics.Lines(),
        std::vector<std::string>{"analytics: event category=\"Wallet\" action=\"TapOkRevisionFallidaDatos\" value=0"});
    EXPECT_EQ(m_finished, 1);
}

// The result screen clears "PopUpCanvas" as it opens. A notice whose panel went that way was never
// answered: it must come back, or it would hold the queue for the rest of the run.
TEST_F(FiscalStatusPanelNotificationTest, APanelDestroyedUnansweredIsBuiltAgainOnTheNextSuitableScreen) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Transfer(true);
    notification->Execute();
    ASSERT_EQ(Panels().size(), 1u);

    // Removes the panel without pressing its button, and the step lets the runtime complete the
    // removal.
    engine::Destroy(*Panels().front());
    m_runtime.Step();
    ASSERT_TRUE(Panels().empty());
    frame::ZVKViewBase<>& store = ChangeScreen<store::StoreView>("StoreUIView(Clone)");
    // The lost panel must not come back just anywhere: the store is still unsuitable, so the
    // notification goes on waiting.
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Store", store));
    EXPECT_TRUE(Panels().empty()) << "only a suitable screen shows it";

    frame::ZVKViewBase<>& home = ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Home", home));
    // The rebuilt panel follows the same rule as the first, one at a time however often the screen
    // is reported.
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Home", home));
    ASSERT_EQ(Panels().size(), 1u) << "built again, once";
    EXPECT_EQ(TextOf(*Panels().front(), "Window/Title"), Text("Common_Good"));
    Press(*Panels().front());

    // Two panels were built in all, but only the second was answered, so there is one finish and
    // one read mark.
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_wallet.m_read, std::vector<std::string>{"MT-7"});
    EXPECT_TRUE(Panels().empty());
}

TEST_F(FiscalStatusPanelNotificationTest, APanelStillShownGoesWithItsNotification) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    auto notification = Check(true);
    notification->Execute();
    ASSERT_EQ(Panels().size(), 1u);

    // Drops the test's pointer to the notification. The panel can go only if it does not keep its
    // notification alive, unlike an open retry pop-up.
    notification.reset();
    m_runtime.Step();

    EXPECT_TRUE(Panels().empty());
}

} // namespace
} // namespace services
