// The retry pop-up's models: the state each chooses, its texts and icon, and what accepting does.
#include "frame/ui/ZVKPopUpRetryModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Intent.h"
#include "frame/device/MobileUtilities.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ZVKPopUpCodeAceptedModel.h"
#include "frame/ui/ZVKPopUpInvitationModel.h"
#include "frame/utils/StringExtensions.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"

namespace frame {
namespace {

using Recorded = std::vector<std::string>;

// A null key stands for a text the state does not have and gives an empty string, without asking
// the localisation service.
std::string Text(const char* a_key) {
    return a_key != nullptr ? ZVKLocalizationService::GetTextByKey(a_key) : "";
}

// Hears a model's OnClose as a creator does, by a method of its own.
struct CloseRecorder {
    void Closed() { m_events->push_back("closed"); }
    // Points at the fixture's list, so closing and the extra action are written to the same
    // sequence and their order can be compared.
    Recorded* m_events;
};

// A model in one of the information states, which only screens of their own build.
class InfoModel final : public ZVKPopUpRetryModel {
public:
    // The state is passed in and stored before SetState, which does nothing in this class and so
    // leaves it unchanged.
    InfoModel(INavigator& a_navigator, RetrailState a_state) : ZVKPopUpRetryModel(a_navigator, "ana", 5, 1, true) {
        m_state = a_state;
        SetState();
    }

protected:
    void SetState() override {}
    // Left empty so that whatever InteractAction does in the information states is known to come
    // from the base class.
    void SpecificInteract() override {}
    void SpecificInsertCode() override {}
};

class ZVKPopUpRetryModelTest : public test::PanelScene {
protected:
    // Records OnClose and the caller's extra action, in the order they run.
    void Watch(ZVKPopUpRetryModel& a_model) {
        a_model.OnClose().Add(engine::Delegate<>::Bind<&CloseRecorder::Closed>(m_recorder));
        // Captures the fixture. The tests keep their models as local variables, so those are gone
        // before m_events and m_recorder are.
        a_model.SetOnInteractAction([this] { m_events.push_back("interact"); });
    }
    [[nodiscard]] const auto& Intents() const { return m_systems.m_device.State().Intents().Recorded(); }

    test::NavigatorStub m_navigator;
    test::InstalledAnalytics m_analytics;
    engine::LogCapture m_log;
    Recorded m_events;
    CloseRecorder m_recorder{&m_events};
};

enum class Kind { CodeAccepted, Invitation };

// One row of the state table: what to build, then what it must choose. The four keys are all set
// or all null; null means that the model has no texts for that state.
struct StateCase {
    const char* m_name;
    Kind m_kind;
    int m_maxRetries;
    int m_retries;
    RetrailState m_state;
    RetrailImageState m_icon;
    const char* m_titleKey;
    const char* m_subTitleKey;
    const char* m_infoKey;
    const char* m_btn1Key;
};

class RetryModelStateTest : public ZVKPopUpRetryModelTest, public testing::WithParamInterface<StateCase> {
protected:
    // Code models are made with the validated flag true and invitations with false; the rows do
    // not depend on that flag, only on the retries and their maximum.
    [[nodiscard]] std::shared_ptr<ZVKPopUpRetryModel> Make(const StateCase& a_row) {
        if (a_row.m_kind == Kind::CodeAccepted)
            return std::make_shared<ZVKPopUpCodeAceptedModel>(m_navigator, "ana", a_row.m_maxRetries, a_row.m_retries,
                                                              true);
        return std::make_shared<ZVKPopUpInvitationModel>(m_navigator, "ana", a_row.m_maxRetries, a_row.m_retries,
                                                         false);
    }
};

TEST_P(RetryModelStateTest, ChoosesItsStateTextsAndIcon) {
    const StateCase& row = GetParam();
    const std::shared_ptr<ZVKPopUpRetryModel> model = Make(row);

    EXPECT_EQ(model->State(), row.m_state);
    EXPECT_EQ(model->IconState(), row.m_icon);
    EXPECT_EQ(model->Title(), Text(row.m_titleKey));
    EXPECT_EQ(model->SubTitle(), Text(row.m_subTitleKey));
    // The name goes in as "ana" and comes out as "Ana": the model capitalises it before putting it
    // where the text has its star.
    EXPECT_EQ(model->Info(), StringExtensions::Replace(Text(row.m_infoKey), "*", "Ana"));
    EXPECT_EQ(model->Btn1(), Text(row.m_btn1Key));
    EXPECT_EQ(model->Btn2(), "");
    EXPECT_FALSE(model->HaveCloseBtn());
    // Checks both directions: a state without texts must log the error, and a state with texts
    // must not. The null title key stands for the whole set.
    EXPECT_EQ(m_log.Contains(engine::LogLevel::Error, "has no texts"), row.m_titleKey == nullptr);
}

// The rows sit on both sides of the limit. Retries equal to or above the maximum count as full, as
// with 5 of 5 and 6 of 5, while 2 of 5 and 46 of 47 still have room. Full states take the "New"
// icon and have no texts.
INSTANTIATE_TEST_SUITE_P(
    Table, RetryModelStateTest,
    testing::Values(
        StateCase{"CodeAcceptedTwoOfFive", Kind::CodeAccepted, 5, 2, RetrailState::CodeAcepted,
                  RetrailImageState::Retrail, "PopUp_Retrail_TitleCodeAccepted", "PopUp_Retrail_TitleDudidExtra",
                  "PopUp_Retrail_InfoThanksForJoin", "PopUp_Retrail_BtnTxGenial"},
        StateCase{"CodeAcceptedFiveOfFive", Kind::CodeAccepted, 5, 5, RetrailState::CodeAceptedButFull,
                  RetrailImageState::New, nullptr, nullptr, nullptr, nullptr},
        StateCase{"CodeAcceptedBeyondTheMaximum", Kind::CodeAccepted, 5, 6, RetrailState::CodeAceptedButFull,
                  RetrailImageState::New, nullptr, nullptr, nullptr, nullptr},
        StateCase{"InvitationBelowTheMaximum", Kind::Invitation, 47, 46, RetrailState::InvitationAcepted,
                  RetrailImageState::Retrail, "PopUp_Dudid_TitleInvitationAccepted",
                  "PopUp_Dudid_SubtitleInvitationAccepted", "PopUp_Dudid_InfoInvitationAccepted",
                  "PopUp_Retrail_BtnTxGenial"},
        StateCase{"InvitationAtTheMaximum", Kind::Invitation, 47, 47, RetrailState::InvitationAceptedButFull,
                  RetrailImageState::New, nullptr, nullptr, nullptr, nullptr}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Uses literal wording because the table test looks up its expected texts in the same localisation
// tables, and so would not notice a changed text or a star left in the wrong place.
TEST_F(ZVKPopUpRetryModelTest, TheShippedTextsNameThePlayerWhereTheStarStood) {
    const ZVKPopUpCodeAceptedModel code(m_navigator, "ana", 5, 2, true);
    EXPECT_EQ(code.Title(), "Code accepted!");
    EXPECT_EQ(code.Info(),
              "Thanks for joining Pimbo, Ana! Your friend's invitation gives you extra retries in the tournament.");
    EXPECT_EQ(code.Btn1(), "Great!");
    EXPECT_EQ(code.UserName(), "Ana");
    EXPECT_TRUE(code.InvitationValidated());

    const ZVKPopUpInvitationModel invitation(m_navigator, "luis", 47, 3, false);
    EXPECT_EQ(invitation.Info(), "Luis accepted your invitation and joined Pimbo.");
    EXPECT_FALSE(invitation.InvitationValidated());
}

TEST_F(ZVKPopUpRetryModelTest, AcceptWhenFullSendsTheMaximumEventThenRunsTheActionAndCloses) {
    // 5 of 5 is full, which is what makes accepting send the analytics event; compare the test
    // with 2 of 5 below.
    ZVKPopUpCodeAceptedModel model(m_navigator, "ana", 5, 5, true);
    Watch(model);

    model.InteractAction();

    EXPECT_EQ(m_analytics.Lines(),
              Recorded{"analytics: event category=\"CorazonVidas\" action=\"TapOkBotonMaxInvitaciones\" value=0"});
    EXPECT_TRUE(m_log.Contains("ZVKPopUpCodeAceptedModel - TapOkBotonMaxInvitaciones"));
    // The order is part of the contract: the caller's action runs before the listeners hear the
    // close, and each runs once.
    EXPECT_EQ(m_events, (Recorded{"interact", "closed"}));
}

TEST_F(ZVKPopUpRetryModelTest, AcceptWithRoomOnlyLogsAndCloses) {
    ZVKPopUpCodeAceptedModel model(m_navigator, "ana", 5, 2, true);
    Watch(model);

    model.InteractAction();

    // With 2 of 5 there is still room, so the tap is only logged and no event goes to analytics.
    EXPECT_TRUE(m_analytics.Lines().empty());
    EXPECT_TRUE(m_log.Contains("ZVKPopUpCodeAceptedModel - TapsOKBotonAceptoTuInvitacion"));
    EXPECT_EQ(m_events, (Recorded{"interact", "closed"}));
}

TEST_F(ZVKPopUpRetryModelTest, AcceptingAnInvitationLogsAndCloses) {
    // Uses the full case, 47 of 47, and still expects the action followed by one close, as for a
    // code.
    ZVKPopUpInvitationModel model(m_navigator, "ana", 47, 47, true);
    Watch(model);

    model.InteractAction();

    EXPECT_TRUE(m_log.Contains("ZVKPopUpInvitationModel"));
    EXPECT_EQ(m_events, (Recorded{"interact", "closed"}));
}

TEST_F(ZVKPopUpRetryModelTest, AcceptWithoutAnExtraActionStillCloses) {
    ZVKPopUpInvitationModel model(m_navigator, "ana", 47, 3, true);
    // Adds only the close listener instead of calling Watch, which would also set the extra
    // action.
    model.OnClose().Add(engine::Delegate<>::Bind<&CloseRecorder::Closed>(m_recorder));
    // Confirms the precondition: the action is unset, so InteractAction has to check it before
    // calling it.
    ASSERT_FALSE(model.OnInteractAction());

    EXPECT_NO_THROW(model.InteractAction());
    EXPECT_EQ(m_events, Recorded{"closed"});
}

// Nothing is added to OnClose, so both ways of closing raise an event with no listeners and must
// not throw.
TEST_F(ZVKPopUpRetryModelTest, ClosingWithNobodyListeningIsSafe) {
    ZVKPopUpInvitationModel model(m_navigator, "ana", 47, 3, true);
    EXPECT_NO_THROW(model.Close());
    EXPECT_NO_THROW(model.InsertCodeAction());
}

TEST_F(ZVKPopUpRetryModelTest, InsertingACodeCloses) {
    ZVKPopUpCodeAceptedModel model(m_navigator, "ana", 5, 2, true);
    // Watch installs the extra action too, so its absence from the events shows that this path
    // skips it.
    Watch(model);
    model.InsertCodeAction();
    EXPECT_EQ(m_events, Recorded{"closed"}) << "inserting a code is not accepting";
}

// Runs the same checks for each information state, using InfoModel because it accepts any state
// directly.
class InfoStateTest : public ZVKPopUpRetryModelTest, public testing::WithParamInterface<RetrailState> {};

// In these states the accept button shares instead of closing: it must leave one send intent whose
// only extra is the invitation text for "Ana", and raise neither the action nor the close.
TEST_P(InfoStateTest, AcceptSharesTheInvitationAndStaysOpen) {
    InfoModel model(m_navigator, GetParam());
    Watch(model);

    model.InteractAction();

    EXPECT_TRUE(m_events.empty()) << "neither the extra action nor the close";
    // Stops the test on a wrong count, since back() on an empty list is undefined; the check on
    // the extras protects the index in the same way.
    ASSERT_EQ(Intents().size(), 1u);
    EXPECT_EQ(Intents().back().m_action, engine::Intent::ActionSend);
    ASSERT_EQ(Intents().back().m_extras.size(), 1u);
    EXPECT_EQ(Intents().back().m_extras[0].m_value, MobileUtilities::InvitationText("Ana"));
}

INSTANTIATE_TEST_SUITE_P(States, InfoStateTest,
                         testing::Values(RetrailState::InfoFull, RetrailState::InfoNotHave, RetrailState::InfoHave),
                         [](const auto& a_info) {
                             switch (a_info.param) {
                             case RetrailState::InfoFull:
                                 return std::string("InfoFull");
                             case RetrailState::InfoNotHave:
                                 return std::string("InfoNotHave");
                             // Serves InfoHave, the one remaining value in the list. A further
                             // state added there needs its own case, or it would get this name too
                             // and GoogleTest would reject the duplicate.
                             default:
                                 return std::string("InfoHave");
                             }
                         });

} // namespace
} // namespace frame
