/*
 * Opens the whole wallet screen in a scene and plays it as a player would: click an object by its
 * path, step the runtime, then read labels, colours and visibility back. OpenWallet comes first,
 * since it builds the screen and sends the first history request; AnswerWallet then delivers the
 * balance, minimum and fiscal status on which the claim button depends. Requests stay open until
 * the scripted gateway replies, so the waiting states can be checked between a click and its
 * answer.
 */
#include "store/wallet/ZVKWalletView.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUpUIComponent.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "store/wallet/WalletHistoryUIComponent.h"
#include "tests/store/wallet/WalletScreenScene.h"

namespace store {
namespace {

using test::ScriptedWalletGateway;
using Movement = ScriptedWalletGateway::Movement;

class ZVKWalletViewTest : public test::WalletScreenScene {
protected:
    // Saved before the screen opens, because without this key the information pop-up comes up on
    // opening, as ZVKWalletFirstVisitTest shows.
    ZVKWalletViewTest() { frame::ComplexLocalStorage<std::string>().Save("InfoWalletWatched", "true"); }

    [[nodiscard]] std::vector<WalletHistoryUIComponent*> Rows() const {
        return At("Main/History/Viewport/Content").GetComponentsInChildren<WalletHistoryUIComponent>();
    }
    // Both the child and its Label are used unchecked, so a_child has to name an object of the row
    // that carries one.
    [[nodiscard]] static std::string RowText(const WalletHistoryUIComponent& a_row, std::string_view a_child) {
        return a_row.Object().Find(a_child)->GetComponent<engine::ui::Label>()->Text();
    }
    // Scrolls the history from its top to its end, as a player's drag would.
    void ScrollToEnd() {
        auto* scroll = At("Main/History").GetComponent<engine::ui::ScrollRect>();
        // 1 is the top and 0 the end. The frame spent at the top makes the jump to the end a real
        // movement, even when the list already stood there.
        scroll->SetNormalizedPosition({0.0F, 1.0F});
        m_runtime.Step();
        scroll->SetNormalizedPosition({0.0F, 0.0F});
        m_runtime.Step();
    }
};

// The claim button ------------------------------------------------------------------------------------------

struct ClaimCase {
    std::string_view m_name;
    // The status, the transfer flag and the pending money go into the wallet's answer; the fields
    // after them are what the button has to show and do.
    FiscalDataStatus m_status{};
    bool m_transferring{};
    float m_pending{};
    bool m_active{};
    std::string_view m_label;
    ZVKWalletView::ClaimTap m_tap{};
};

// gtest finds this by its name and the type's namespace and uses it in reports; otherwise it would
// print the struct as raw bytes.
void PrintTo(const ClaimCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

using Tap = ZVKWalletView::ClaimTap;
// Shared by the table and the answers, so that a row with MINIMUM pending sits exactly on the
// limit, while 9.99F is one cent short.
constexpr float MINIMUM = 10.0F;

class ZVKWalletClaimButtonTest : public ZVKWalletViewTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ZVKWalletClaimButtonTest, FollowsTheFiscalDataAndTheTransfer) {
    const ClaimCase& row = GetParam();
    OpenWallet();
    AnswerWallet(row.m_pending, MINIMUM, row.m_status, row.m_transferring);

    EXPECT_EQ(Text("Main/ClaimBtn/Text"), frame::ZVKLocalizationService::GetTextByKey(row.m_label));
    EXPECT_EQ(At("Main/ClaimBtn").GetComponent<frame::ActivableChangingImageResource>()->isActive(), row.m_active);
    EXPECT_EQ(At("Main/ClaimBtn/Text").GetComponent<frame::ActivableChangingColorResource>()->isActive(), row.m_active);

    // Read before the click, since a shake turns its label red; the other rows expect the colour
    // unchanged.
    const engine::Color infoColour = ColorOf("Main/Info");
    const engine::Color labelColour = ColorOf("Main/ClaimBtn/Text");
    ClickAt("Main/ClaimBtn");
    // In this table a tap has one of four effects. All four are checked for each row, so a row
    // also proves that the other three did not happen.
    EXPECT_EQ(m_navigator.Opened(),
              row.m_tap == Tap::FiscalDataForm ? std::vector<std::string>{"FiscalData"} : std::vector<std::string>{});
    EXPECT_EQ(Shown("ClaimPanel"), row.m_tap == Tap::ClaimPanel);
    EXPECT_EQ(ColorOf("Main/Info"), row.m_tap == Tap::ShakeInfo ? engine::Color::Red() : infoColour);
    EXPECT_EQ(ColorOf("Main/ClaimBtn/Text"), row.m_tap == Tap::ShakeLabel ? engine::Color::Red() : labelColour);
}

// InProcess and a running transfer refuse the tap on the label although 50 exceeds the minimum of
// 10, while Error leads to the form with just 1 pending. Unespecified and Validated depend on the
// minimum: below it the info text shakes, at it the tap opens the form or the claim panel. The
// float sum is about 9.999999 and still counts as 10, because whole cents are compared.
INSTANTIATE_TEST_SUITE_P(Table, ZVKWalletClaimButtonTest,
                         testing::Values(ClaimCase{"UnespecifiedAtTheMinimum", FiscalDataStatus::Unespecified, false,
                                                   MINIMUM, true, "Wallet_BtnClaimMoney", Tap::FiscalDataForm},
                                         ClaimCase{"UnespecifiedBelowTheMinimum", FiscalDataStatus::Unespecified, false,
                                                   9.99F, false, "Wallet_BtnClaimMoney", Tap::ShakeInfo},
                                         ClaimCase{"InProcess", FiscalDataStatus::InProcess, false, 50.0F, false,
                                                   "CheckingData_Btn", Tap::ShakeLabel},
                                         ClaimCase{"ValidatedTransferring", FiscalDataStatus::Validated, true, 50.0F,
                                                   false, "Wallet_BtnTansferInProgress", Tap::ShakeLabel},
                                         ClaimCase{"ValidatedAtTheMinimum", FiscalDataStatus::Validated, false, MINIMUM,
                                                   true, "Wallet_BtnClaimMoney", Tap::ClaimPanel},
                                         ClaimCase{"ValidatedAtAFloatSumShortOfTheMinimum", FiscalDataStatus::Validated,
                                                   false, 0.03F + 8.07F + 1.90F, true, "Wallet_BtnClaimMoney",
                                                   Tap::ClaimPanel},
                                         ClaimCase{"ValidatedBelowTheMinimum", FiscalDataStatus::Validated, false,
                                                   9.99F, false, "Wallet_BtnClaimMoney", Tap::ShakeInfo},
                                         ClaimCase{"ErrorBelowTheMinimum", FiscalDataStatus::Error, false, 1.0F, true,
                                                   "Wallet_BtnClaimMoney", Tap::FiscalDataForm}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKWalletViewTest, ShowsTheBalanceAndTheTitle) {
    OpenWallet();
    EXPECT_EQ(Text("Main/Title"), "Wallet");
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    EXPECT_EQ(Text("Main/Balance"), "12.5€");
    EXPECT_FALSE(Shown("Main/Balance/Spinner"));
}

TEST_F(ZVKWalletViewTest, AnUnknownStatusLeavesTheButtonWithoutAHandler) {
    OpenWallet();
    const engine::LogCapture warnings;
    // 7 is no known status. The 50 pending are well above the minimum, so it is the status and not
    // the amount that leaves the tap without effect.
    AnswerWallet(50.0F, MINIMUM, static_cast<FiscalDataStatus>(7));
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "fiscal-data status 7"));
    EXPECT_EQ(Text("Main/ClaimBtn/Text"), "Claim money");
    ClickAt("Main/ClaimBtn");
    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_FALSE(Shown("ClaimPanel"));
}

TEST_F(ZVKWalletViewTest, ARefusedTapShakesOnceAndComesBack) {
    OpenWallet();
    AnswerWallet(50.0F, MINIMUM, FiscalDataStatus::InProcess);
    const engine::Color colour = ColorOf("Main/ClaimBtn/Text");
    ClickAt("Main/ClaimBtn");
    // Falls in the middle of the first shake, when the label is already red; a colour stored now
    // would leave it red for good.
    ClickAt("Main/ClaimBtn");
    EXPECT_EQ(ColorOf("Main/ClaimBtn/Text"), engine::Color::Red());
    m_runtime.AdvanceSeconds(0.6);
    EXPECT_EQ(ColorOf("Main/ClaimBtn/Text"), colour) << "the second tap did not take red as the colour to restore";
    EXPECT_EQ(At("Main/ClaimBtn/Text").GetTransform().LocalScale(), (engine::Vector3{1.0F, 1.0F, 1.0F}));
}

// History ---------------------------------------------------------------------------------------------------

TEST_F(ZVKWalletViewTest, PagesOfTenKeepComingUntilAShortOne) {
    OpenWallet();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0}));
    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(10));
    m_runtime.Step();
    EXPECT_FALSE(Shown("Main/History/Head"));

    ScrollToEnd();
    EXPECT_EQ(m_wallet->HistoryPages().size(), 1U) << "a scroll in the pause after a full page asks nothing";
    // Outlasts the pause that follows a full page, after which reaching the end asks for the next
    // one.
    m_runtime.AdvanceSeconds(1.1);
    ScrollToEnd();
    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0, 1}));
    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(10));
    m_runtime.AdvanceSeconds(1.1);
    ScrollToEnd();
    // Three rows are fewer than a full page of ten, which marks the end: the later scroll asks
    // nothing, and 10 + 10 + 3 make the 23 rows.
    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(3));
    m_runtime.AdvanceSeconds(1.1);
    ScrollToEnd();

    EXPECT_EQ(m_wallet->HistoryPages(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Rows().size(), 23U);
}

TEST_F(ZVKWalletViewTest, AnEmptyHistoryKeepsItsHeadAndAsksNothingMore) {
    OpenWallet();
    m_wallet->AnswerHistory(ScriptedWalletGateway::Prizes(0));
    m_runtime.AdvanceSeconds(1.1);
    ScrollToEnd();
    EXPECT_TRUE(Shown("Main/History/Head"));
    EXPECT_EQ(m_wallet->HistoryPages().size(), 1U);
}

TEST_F(ZVKWalletViewTest, ARowShowsItsKindDateSignedAmountAndBalance) {
    OpenWallet();
    const engine::LogCapture warnings;
    // 2026-03-05 23:30 UTC: the date is the UTC day, whatever the device's zone.
    m_wallet->AnswerHistory(ScriptedWalletGateway::Page({Movement{0, 1772753400000, -5.0F, 12.5F},
                                                         Movement{3, 0, 5.0F, 7.5F}, Movement{9, 0, 1.0F, 1.0F},
                                                         Movement{0, 0, 0.125F, 7.625F}, Movement{1, 0, 0.0F, 0.0F}}));
    m_runtime.Step();
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "unknown type 9"));

    const std::vector<WalletHistoryUIComponent*> rows = Rows();
    // The type 9 movement stood third, so rows[2] and rows[3] are the fourth and fifth of the
    // answer.
    ASSERT_EQ(rows.size(), 4U) << "the movement of an unknown type is left out";
    EXPECT_EQ(RowText(*rows[0], "Description"), "Tournament prize");
    EXPECT_EQ(RowText(*rows[0], "Date"), "05/03/2026");
    // The sign comes from the movement's type, not from the stored amount: type 0 turns -5 into
    // +5€ and type 3 turns 5 into -5€.
    EXPECT_EQ(RowText(*rows[0], "Transaction"), "+5€");
    EXPECT_EQ(RowText(*rows[0], "Balance"), "12.5€");
    EXPECT_EQ(RowText(*rows[1], "Transaction"), "-5€");
    // 0.125 is exact in binary and lies midway between two cents; it shows as 0.12.
    EXPECT_EQ(RowText(*rows[2], "Transaction"), "+0.12€");
    EXPECT_EQ(RowText(*rows[3], "Transaction"), "0€");
    const auto colour = [](const WalletHistoryUIComponent& a_row) {
        return a_row.Object().Find("Transaction")->GetComponent<engine::ui::Label>()->GetColor();
    };
    EXPECT_EQ(colour(*rows[0]), colour(*rows[2]));
    EXPECT_NE(colour(*rows[0]), colour(*rows[1]));
    EXPECT_EQ(colour(*rows[1]), colour(*rows[3])) << "nothing moved shows in the negative colour";
}

// Claim -----------------------------------------------------------------------------------------------------

TEST_F(ZVKWalletViewTest, TheClaimPanelSplitsAtAFifthOnEveryOpening) {
    OpenWallet();
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    // The slider already stands at the panel's opening value, so the opening brings no change of
    // value; the percentage and both amounts must be filled in all the same.
    At("ClaimPanel/Slider").GetComponent<engine::ui::Slider>()->SetValueWithoutNotify(0.2F);
    ClickAt("Main/ClaimBtn");
    EXPECT_FALSE(Shown("Main"));
    EXPECT_EQ(Text("ClaimPanel/Total"), "Total: 12.5€");
    EXPECT_EQ(Text("ClaimPanel/Percent"), "20%");
    EXPECT_EQ(Text("ClaimPanel/Donation"), "2.5€");
    EXPECT_EQ(Text("ClaimPanel/Withdraw"), "You receive 10€");

    ClickAt("ClaimPanel/WithdrawDonate");
    EXPECT_EQ(Text("PopUps/ClaimMoneyViewpart(Clone)/Window/Money"), "10€");
    EXPECT_EQ(Text("PopUps/ClaimMoneyViewpart(Clone)/Window/MoneyToDonate"), "2.5€");
    EXPECT_EQ(Text("PopUps/ClaimMoneyViewpart(Clone)/Window/Mail"), "ana@example.org");
    ClickAt("PopUps/ClaimMoneyViewpart(Clone)/Window/Great");
    // The pop-up is gone right after the click, without a frame in between, and the claim carries
    // the donation of 2.5 instead of the 10 to be received.
    EXPECT_EQ(m_screen->Find("PopUps/ClaimMoneyViewpart(Clone)"), nullptr);
    EXPECT_EQ(m_wallet->Claims(), (std::vector<float>{2.5F}));
}

TEST_F(ZVKWalletViewTest, TheSliderSplitsInCentsAndTheClaimSendsWhatItShows) {
    OpenWallet();
    AnswerWallet(10.01F, MINIMUM, FiscalDataStatus::Validated);
    ClickAt("Main/ClaimBtn");
    // SetValue notifies the panel, unlike SetValueWithoutNotify. Of 1001 cents, 0.333 is 333.33,
    // kept as 333; the player gets the other 668.
    At("ClaimPanel/Slider").GetComponent<engine::ui::Slider>()->SetValue(0.333F);
    EXPECT_EQ(Text("ClaimPanel/Percent"), "33%");
    EXPECT_EQ(Text("ClaimPanel/Donation"), "3.33€");
    EXPECT_EQ(Text("ClaimPanel/Withdraw"), "You receive 6.68€");
    ClickAt("ClaimPanel/WithdrawDonate");
    ClickAt("PopUps/ClaimMoneyViewpart(Clone)/Window/Great");
    ASSERT_EQ(m_wallet->Claims().size(), 1U);
    // The unrounded product, 3.33333, would fail here: EXPECT_FLOAT_EQ accepts a difference of 4
    // ULPs.
    EXPECT_FLOAT_EQ(m_wallet->Claims()[0], 3.33F);
}

TEST_F(ZVKWalletViewTest, BackOnTheConfirmationSendsNothing) {
    OpenWallet();
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    ClickAt("Main/ClaimBtn");
    ClickAt("ClaimPanel/WithdrawDonate");
    ClickAt("PopUps/ClaimMoneyViewpart(Clone)/Window/Back");
    EXPECT_EQ(m_screen->Find("PopUps/ClaimMoneyViewpart(Clone)"), nullptr);
    EXPECT_TRUE(Shown("ClaimPanel"));
    EXPECT_TRUE(m_wallet->Claims().empty());
}

TEST_F(ZVKWalletViewTest, AConfirmedClaimWaitsThenReopensTheWallet) {
    OpenWallet();
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    ClickAt("Main/ClaimBtn");
    ClickAt("ClaimPanel/WithdrawDonate");
    ClickAt("PopUps/ClaimMoneyViewpart(Clone)/Window/Great");
    // Locked from the confirmation until the reply, so a second claim cannot be started from this
    // button in the meantime.
    EXPECT_FALSE(Interactable("ClaimPanel/WithdrawDonate"));
    EXPECT_TRUE(m_navigator.Opened().empty());
    m_wallet->AnswerClaim();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Wallet"}));
}

TEST_F(ZVKWalletViewTest, AFailedClaimShowsTheErrorNoticeAndMayBeConfirmedAgain) {
    OpenWallet();
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    ClickAt("Main/ClaimBtn");
    ClickAt("ClaimPanel/WithdrawDonate");
    ClickAt("PopUps/ClaimMoneyViewpart(Clone)/Window/Great");
    {
        const engine::LogCapture expectedErrors;
        m_wallet->FailClaim("a transfer is already running");
        // Gives the notice a frame to appear while the capture still holds the expected error.
        m_runtime.Step();
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "a transfer is already running"));
    }
    const auto* notice = engine::FindObjectOfType<frame::PopUpUIComponent>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FLOAT_EQ(notice->StableTime(), ZVKWalletView::FAILURE_NOTICE_SECONDS);
    std::vector<std::string> texts;
    // Gathers the text of every label in the notice, so the check does not depend on which of them
    // carries the title.
    for (const engine::ui::Label* label : notice->Object().GetComponentsInChildren<engine::ui::Label>())
        texts.push_back(label->Text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Error"), texts.end());
    EXPECT_TRUE(Interactable("ClaimPanel/WithdrawDonate"));
    EXPECT_TRUE(m_navigator.Opened().empty());
}

// Panels and back -------------------------------------------------------------------------------------------

TEST_F(ZVKWalletViewTest, BackPeelsOffTheCharityThenTheClaimThenAsksTheRateQuestion) {
    OpenWallet();
    AnswerWallet(12.5F, MINIMUM, FiscalDataStatus::Validated);
    ClickAt("Main/ClaimBtn");
    m_view->BackButtonAction();
    EXPECT_TRUE(Shown("Main"));
    EXPECT_FALSE(Shown("ClaimPanel"));

    ClickAt("Main/Charity");
    EXPECT_TRUE(Shown("CharityPanel"));
    m_view->BackButtonAction();
    EXPECT_FALSE(Shown("CharityPanel"));
    // Neither Back so far has reached the rate question, since each had a panel to close.
    EXPECT_TRUE(m_players->Calls().empty());

    // With no panel left to close, Back asks the service; true brings up the rating view and keeps
    // the player here, which the empty navigator confirms.
    ClickAt("Main/BtnBack");
    EXPECT_EQ(m_players->Calls(), (std::vector<std::string>{"RateUsWalletBack"}));
    m_players->AnswerRateUsWalletBack(true);
    m_runtime.Step();
    EXPECT_NE(m_screen->Find("Background/RateAppViewPart(Clone)"), nullptr);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(ZVKWalletViewTest, TheCharityLinkAndThePlayButtonLeaveTheirAnalytics) {
    OpenWallet();
    ClickAt("Main/Charity");
    ClickAt("CharityPanel/Link");
    m_view->BackButtonAction();
    ClickAt("Main/GoTournament");
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{AnalyticsHit("Wallet", "BotonONG"),
                                                             AnalyticsHit("Wallet", "TapVolverAJugarWallet")}));
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"TournamentIntro"}));
}

// Derives from the scene directly and not from ZVKWalletViewTest, whose constructor marks the
// information panel as already seen.
class ZVKWalletFirstVisitTest : public test::WalletScreenScene {};

TEST_F(ZVKWalletFirstVisitTest, ShowsTheInformationPanelOnTheFirstVisitOnly) {
    OpenWallet();
    engine::SceneObject* info = m_screen->Find("PopUps/InfoGenericViewPanelUIComponent(Clone)");
    ASSERT_NE(info, nullptr);
    Click(*info->Find("Window/Ok"));
    EXPECT_EQ(m_screen->Find("PopUps/InfoGenericViewPanelUIComponent(Clone)"), nullptr);
    // Stored by the time the panel is dismissed; its presence keeps the panel away on the second
    // opening.
    EXPECT_TRUE(frame::ComplexLocalStorage<std::string>().Contains("InfoWalletWatched"));

    // Clears the first screen, with a frame for the removal, so that a pop-up found below could
    // come from the second opening alone.
    engine::Destroy(*m_screen);
    m_runtime.Step();
    OpenWallet();
    EXPECT_EQ(m_screen->Find("PopUps/InfoGenericViewPanelUIComponent(Clone)"), nullptr);
}

} // namespace
} // namespace store
