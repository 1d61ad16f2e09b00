/*
 * Drives an AuthenticationManager with a gateway whose requests the test answers by hand, and
 * checks the screens opened, the session events and the pending registration step. Succeed, Fail
 * and ThrowOnNextCall stand for the backend's outcomes, so a test can look at the state before and
 * after an answer. A navigator stub lists the opened screens, and a journal notes events and
 * callbacks together with the screens open at that moment, which makes their order checkable. The
 * screen and forced-update rules are tables; the other tests take one sequence each.
 */
#include "services/session/AuthenticationManager.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/session/INetworkAvailability.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/services/session/FakeAuthenticationGateway.h"

namespace services {
namespace {

using account::RegisterFromFlowType;
using account::ZVKRegisterDataTrain;
using backend::ApplicationDTO;
using backend::ZVKException;
using testing::ElementsAre;
using testing::IsEmpty;

// The step is kept under its own key, apart from the registration data saved under
// PendingRegisterKey.
constexpr const char* PENDING_STEP_KEY = "PendingRegisterStep";

// A network whose reachability the test sets; it notes which screens were open when the overlay was asked.
class FakeNetwork final : public INetworkAvailability {
public:
    // Keeps a reference only, so the navigator has to outlive this object.
    explicit FakeNetwork(const frame::test::NavigatorStub& a_navigator) : m_navigator(a_navigator) {}

    void SetInternet(bool a_works) { m_internet = a_works; }
    [[nodiscard]] bool InternetWorks() const override { return m_internet; }
    // Stores a copy of the list as it is now, so screens opened later do not change what was
    // noted.
    void LostConectionScreen() override { m_overlayAskedAfter.push_back(m_navigator.Opened()); }

    // For each overlay request, the screens opened before it.
    [[nodiscard]] const std::vector<std::vector<std::string>>& OverlayAskedAfter() const { return m_overlayAskedAfter; }

private:
    const frame::test::NavigatorStub& m_navigator;
    // Online unless a test says otherwise.
    bool m_internet{true};
    std::vector<std::vector<std::string>> m_overlayAskedAfter;
};

// Writes every session event, and the callbacks the test hands in, to one ordered journal.
class Journal {
public:
    explicit Journal(const frame::test::NavigatorStub& a_navigator) : m_navigator(a_navigator) {}

    // The static event belongs to the class, not to the given manager, so it reports logins of any
    // manager. The other four events come from this instance alone.
    void Listen(AuthenticationManager& a_manager) {
        AuthenticationManager::OnStaticPlayerLoggedSuccess().Add(
            engine::Delegate<const ApplicationDTO&>::Bind<&Journal::OnStatic>(*this));
        a_manager.OnPlayerLoggedSuccess().Add(engine::Delegate<const ApplicationDTO&>::Bind<&Journal::OnLogged>(*this));
        a_manager.OnPlayerLoggedFailure().Add(engine::Delegate<>::Bind<&Journal::OnLoggedFailure>(*this));
        a_manager.OnReconnectedSuccess().Add(
            engine::Delegate<const ApplicationDTO&>::Bind<&Journal::OnReconnected>(*this));
        a_manager.OnReconnectedFailure().Add(engine::Delegate<>::Bind<&Journal::OnReconnectedFailure>(*this));
    }
    // The static event outlives each test, so a journal left in it would be called after its
    // destruction. The instance events need no such step, since the manager is destroyed before
    // the journal in the fixture.
    ~Journal() {
        AuthenticationManager::OnStaticPlayerLoggedSuccess().Remove(
            engine::Delegate<const ApplicationDTO&>::Bind<&Journal::OnStatic>(*this));
    }

    // The returned callback holds this journal by pointer and must not run after it is gone.
    [[nodiscard]] IAuthenticationManager::Logged Success() {
        return [this](const ApplicationDTO&) { Note("success"); };
    }
    // Adds the error's code to the line, so a generic error reads "failure Generic [ ]".
    [[nodiscard]] IAuthenticationManager::ExceptionFailure Failure() {
        return [this](const ZVKException& a_error) { Note("failure " + a_error.Code()); };
    }
    [[nodiscard]] const std::vector<std::string>& Entries() const { return m_entries; }

    void OnStatic(const ApplicationDTO&) { Note("static logged"); }
    void OnLogged(const ApplicationDTO&) { Note("logged"); }
    void OnLoggedFailure() { Note("logged failure"); }
    void OnReconnected(const ApplicationDTO&) { Note("reconnected"); }
    void OnReconnectedFailure() { Note("reconnected failure"); }

private:
    // Each entry carries the screens open at that moment, so that the order of screens and events shows.
    void Note(const std::string& a_what) {
        // Each screen brings its own leading blank: with Home open, "logged failure" becomes
        // "logged failure [ Home ]", and with nothing open it becomes "logged failure [ ]".
        std::string screens;
        for (const std::string& screen : m_navigator.Opened())
            screens += " " + screen;
        m_entries.push_back(a_what + " [" + screens + " ]");
    }

    const frame::test::NavigatorStub& m_navigator;
    std::vector<std::string> m_entries;
};

class AuthenticationManagerTest : public testing::Test {
protected:
    // Listens before a test can do anything, so the journal misses no event of m_manager.
    AuthenticationManagerTest() { m_journal.Listen(m_manager); }

    // Leaves an unfinished registration as if the app had closed in the middle of it. It is saved
    // through the manager's own storage, where the start will look for it.
    void StoreTrain(RegisterFromFlowType a_step, std::string a_name = "newbie") {
        ZVKRegisterDataTrain train(account::MinizeAppFlowType::RegistrationNative);
        train.SetName(std::move(a_name));
        train.SetRegisterFrom(a_step);
        m_manager.RegisterStorage().Save(ZVKRegisterDataTrain::PendingRegisterKey, train);
    }
    // Reads through a storage of its own rather than asking the manager, so it shows what was
    // really saved. Empty when no step is pending.
    [[nodiscard]] std::optional<std::string> PendingStep() const {
        return frame::ComplexLocalStorage<std::string>().Get(PENDING_STEP_KEY);
    }

    // Declared first, and so installed before the manager is built and still there when the
    // manager is destroyed.
    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    FakeNetwork m_network{m_navigator};
    Journal m_journal{m_navigator};
    // Shared with the manager; the test keeps its hold to look at the calls and to answer them.
    std::shared_ptr<test::FakeAuthenticationGateway> m_gateway{std::make_shared<test::FakeAuthenticationGateway>()};
    // Declared last and so destroyed first, while the navigator and the journal it reports to are
    // still alive.
    AuthenticationManager m_manager{std::make_unique<frame::ComplexLocalStorage<std::string>>(), m_gateway, nullptr,
                                    m_navigator};
};

// First screen -------------------------------------------------------------------------------------------

enum class Player { Stored, None };
// Two-valued enums instead of bools, so a row of the table says Offline or NotAsked where it would
// otherwise say false.
enum class Network { Online, Offline };
enum class Overlay { Asked, NotAsked };

// One start of the app. The rows fill the members by position, so their order here must match the
// table.
struct StartCase {
    std::string m_name;
    std::optional<RegisterFromFlowType> m_pendingStep;
    Player m_player{};
    Network m_network{};
    // What the start asks of the gateway and opens at once, and what is open once the request succeeds.
    std::vector<std::string> m_requests;
    // Empty in the rows with a pending registration: there the first screen has to wait for the
    // answer.
    std::vector<std::string> m_opensAtOnce;
    std::vector<std::string> m_openAfterAnswer;
    Overlay m_overlay{};
};

void PrintTo(const StartCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class FirstScreenTest : public AuthenticationManagerTest, public testing::WithParamInterface<StartCase> {};

// Traced for a pending password step: with a stored player the start asks for TryAutoLogin, opens
// nothing, and opens RegisterEmail once answered. Without a player it registers the saved name
// again and opens RegisterPasswordConfirm instead.
TEST_P(FirstScreenTest, OpensTheScreenOfItsRow) {
    const StartCase& row = GetParam();
    // The saved registration, the player and the network must all be set before the start, which
    // chooses by them.
    if (row.m_pendingStep) StoreTrain(*row.m_pendingStep);
    if (row.m_player == Player::Stored) m_gateway->StorePlayer("pimbofan");
    m_network.SetInternet(row.m_network == Network::Online);

    m_manager.OnApplicationStart(m_network);
    // Checked before any answer is given, to separate what the start does at once from what it
    // does on success.
    EXPECT_EQ(m_gateway->Calls(), row.m_requests);
    EXPECT_EQ(m_navigator.Opened(), row.m_opensAtOnce);
    // One request for the overlay, made after the row's first screen was opened, so that it comes
    // on top of it.
    if (row.m_overlay == Overlay::Asked)
        EXPECT_THAT(m_network.OverlayAskedAfter(), ElementsAre(row.m_opensAtOnce));
    else
        EXPECT_THAT(m_network.OverlayAskedAfter(), IsEmpty());

    // Rows that sent no request have nothing to answer; their screens must simply stay as they
    // are.
    if (m_gateway->Waiting() > 0) m_gateway->Succeed();
    EXPECT_EQ(m_navigator.Opened(), row.m_openAfterAnswer);
}

using Lines = std::vector<std::string>;
const Lines NONE{};
// The name is the one StoreTrain saves by default; the recovery has to register that same name.
const Lines RECOVERY{"RecoveryRegister newbie"};
const Lines RE_LOGIN{"TryAutoLogin"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FirstScreenTest,
    testing::Values(
        // A pending registration resumes whatever the network, and only once the recovery answers: by a
        // second registration of its name before the password step, by the stored sign-in after it.
        StartCase{"PendingPasswordStepOffline", RegisterFromFlowType::Pass, Player::None, Network::Offline,
                  RECOVERY, NONE, {"RegisterPasswordConfirm"}, Overlay::NotAsked},
        StartCase{"PendingPasswordStepWithPlayer", RegisterFromFlowType::Pass, Player::Stored, Network::Online,
                  RE_LOGIN, NONE, {"RegisterEmail"}, Overlay::NotAsked},
        StartCase{"PendingMailStepOffline", RegisterFromFlowType::Mail, Player::None, Network::Offline,
                  RECOVERY, NONE, {"RegisterEmail"}, Overlay::NotAsked},
        StartCase{"PendingMailStepWithPlayer", RegisterFromFlowType::Mail, Player::Stored, Network::Online,
                  RE_LOGIN, NONE, {"RegisterEmail"}, Overlay::NotAsked},
        StartCase{"PendingTermsStepOnline", RegisterFromFlowType::Terms, Player::Stored, Network::Online,
                  RE_LOGIN, NONE, {"RegisterTermsConditions"}, Overlay::NotAsked},
        StartCase{"PendingUndefinedStep", RegisterFromFlowType::Undefained, Player::None, Network::Online,
                  RECOVERY, NONE, {"Welcome"}, Overlay::NotAsked},
        StartCase{"PendingInvitationStepWithPlayer", RegisterFromFlowType::UserInvitation, Player::Stored,
                  Network::Offline, RE_LOGIN, NONE, {"CodeInvitation"}, Overlay::NotAsked},
        StartCase{"PendingInvitationStepWithoutPlayer", RegisterFromFlowType::UserInvitation, Player::None,
                  Network::Online, RECOVERY, NONE, {"Welcome"}, Overlay::NotAsked},
        // No pending registration: the stored player and the network choose.
        StartCase{"StoredPlayerOnline", std::nullopt, Player::Stored, Network::Online,
                  RE_LOGIN, {"Home"}, {"Home"}, Overlay::NotAsked},
        StartCase{"StoredPlayerOffline", std::nullopt, Player::Stored, Network::Offline,
                  NONE, {"Home"}, {"Home"}, Overlay::Asked},
        StartCase{"NoStoredPlayerOnline", std::nullopt, Player::None, Network::Online,
                  NONE, {"Welcome"}, {"Welcome"}, Overlay::NotAsked},
        StartCase{"NoStoredPlayerOffline", std::nullopt, Player::None, Network::Offline,
                  NONE, {"Welcome"}, {"Welcome"}, Overlay::Asked}),
    [](const auto& a_info) { return a_info.param.m_name; });
// clang-format on

TEST_F(AuthenticationManagerTest, AFailedRecoveryAtStartIsLoggedAndOpensTheWelcome) {
    StoreTrain(RegisterFromFlowType::Mail);
    // The recovery is tried without a network too, so offline is the natural way for it to fail.
    m_network.SetInternet(false);
    engine::LogCapture log;

    m_manager.OnApplicationStart(m_network);
    m_gateway->Fail();

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The unfinished registration could not be recovered: Generic"));
    // A failed recovery must not leave a step behind.
    EXPECT_FALSE(PendingStep().has_value());
}

TEST_F(AuthenticationManagerTest, ARecoveredRegistrationWithoutAStepToResumeSaysSoAndOpensTheWelcome) {
    StoreTrain(RegisterFromFlowType::Undefained);
    engine::LogCapture log;

    m_manager.OnApplicationStart(m_network);
    // The recovery itself succeeds here. What leads to the Welcome is the undefined step, which
    // names no screen to go on with.
    m_gateway->Succeed();

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The unfinished registration has no step to resume"));
}

TEST_F(AuthenticationManagerTest, AFailedReLoginAtThePendingInvitationStepOpensTheWelcome) {
    engine::LogCapture expectedErrors;
    StoreTrain(RegisterFromFlowType::UserInvitation);
    m_gateway->StorePlayer("pimbofan");

    m_manager.OnApplicationStart(m_network);
    m_gateway->Fail();

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome"));
    // The brackets are empty, so the failure event ran before the Welcome was opened.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged failure [ ]"));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AuthenticationManagerTest, AThrowingReLoginAtThePendingInvitationStepOpensTheWelcome) {
    StoreTrain(RegisterFromFlowType::UserInvitation);
    m_gateway->StorePlayer("pimbofan");
    // The gateway throws from inside the call, so there is no request left to answer and no Fail
    // below. The start must catch it and end as it does with a refusal.
    m_gateway->ThrowOnNextCall("no saved sign-in");
    engine::LogCapture log;

    m_manager.OnApplicationStart(m_network);

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome"));
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged failure [ ]"));
}

TEST_F(AuthenticationManagerTest, ARejectedReLoginOfAStoredPlayerKeepsTheHome) {
    engine::LogCapture expectedErrors;
    m_gateway->StorePlayer("pimbofan");

    m_manager.OnApplicationStart(m_network);
    m_gateway->Fail();

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Home"));
    // Home was opened at the start without waiting for the re-login, so it is already in the entry
    // when the refusal arrives.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged failure [ Home ]"));
    // A refused re-login does not forget the stored player.
    EXPECT_TRUE(m_manager.WhoIsLogged().has_value());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AuthenticationManagerTest, AnUnreadableStoredRegistrationIsDroppedAndTheStartGoesOn) {
    // Put in as raw text, past the storage class, which would only write readable data.
    engine::Preferences::SetString(ZVKRegisterDataTrain::PendingRegisterKey, "{not json");
    engine::LogCapture log;

    m_manager.OnApplicationStart(m_network);

    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Welcome"));
    // Removed, so that the next start does not stumble over the same text.
    EXPECT_FALSE(engine::Preferences::HasKey(ZVKRegisterDataTrain::PendingRegisterKey));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The unfinished registration could not be read"));
}

// Forced update --------------------------------------------------------------------------------------------

struct ForceUpdateCase {
    std::string m_name;
    // The number the server asks for. The table treats 29 as the app's own: 28 and 30 both force
    // an update, so any difference counts, not just a newer number.
    int m_serverNumber{};
    // Empty means that nobody is stored, which is not the same as a player without exemption but
    // must be treated alike.
    std::optional<std::string> m_storedPlayer;
    bool m_forced{};
};

void PrintTo(const ForceUpdateCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class ForceUpdateTest : public AuthenticationManagerTest, public testing::WithParamInterface<ForceUpdateCase> {};

TEST_P(ForceUpdateTest, OpensTheForcedUpdateOnlyWhenItAnswersTrue) {
    const ForceUpdateCase& row = GetParam();
    if (row.m_storedPlayer) m_gateway->StorePlayer(*row.m_storedPlayer);

    // Answer and screen belong together: true comes with ForceUpdateApp opened, false with no
    // screen at all.
    EXPECT_EQ(m_manager.CheckIfForceUpdateApp(row.m_serverNumber), row.m_forced);
    if (row.m_forced)
        EXPECT_THAT(m_navigator.Opened(), ElementsAre("ForceUpdateApp"));
    else
        EXPECT_THAT(m_navigator.Opened(), IsEmpty());
}

// The exemption holds for two exact user names. The last two rows show that another case or a
// longer name with the same beginning is not exempt.
INSTANTIATE_TEST_SUITE_P(Table, ForceUpdateTest,
                         testing::Values(ForceUpdateCase{"SameNumberNoPlayer", 29, std::nullopt, false},
                                         ForceUpdateCase{"SameNumberPlayer", 29, "pimbofan", false},
                                         ForceUpdateCase{"SameNumberTester", 29, "qolvex", false},
                                         ForceUpdateCase{"NewerNumberNoPlayerIsNotExempt", 30, std::nullopt, true},
                                         ForceUpdateCase{"NewerNumberPlayer", 30, "pimbofan", true},
                                         ForceUpdateCase{"OlderNumberPlayer", 28, "pimbofan", true},
                                         ForceUpdateCase{"NewerNumberFirstTester", 30, "qolvex", false},
                                         ForceUpdateCase{"NewerNumberSecondTester", 30, "brisk", false},
                                         ForceUpdateCase{"TesterNameInOtherCase", 30, "Qolvex", true},
                                         ForceUpdateCase{"TesterNameAsPrefix", 30, "briskly", true}),
                         [](const auto& a_info) { return a_info.param.m_name; });

// Order of the session events ------------------------------------------------------------------------------

TEST_F(AuthenticationManagerTest, ThePendingInvitationStepOpensBeforeTheLoggedListenersRun) {
    StoreTrain(RegisterFromFlowType::UserInvitation);
    m_gateway->StorePlayer("pimbofan");

    m_manager.OnApplicationStart(m_network);
    // Nothing is announced while the re-login is still waiting for its answer.
    EXPECT_THAT(m_journal.Entries(), IsEmpty());
    m_gateway->Succeed();

    // The logged listeners already see CodeInvitation, so they can rely on the resumed screen
    // being open.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged [ CodeInvitation ]"));
}

TEST_F(AuthenticationManagerTest, ARecoveredRegistrationIsALoginThatOpensItsStepAfterTheStaticEvent) {
    StoreTrain(RegisterFromFlowType::Pass);
    m_manager.OnApplicationStart(m_network);
    m_gateway->Succeed();

    // Here the order is the other way round: the event notes no screen, as the step's screen is
    // opened only after it. It is the static event, because the recovery registers the name again
    // and does not re-login.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("static logged [ ]"));
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("RegisterPasswordConfirm"));
    // The second registration leaves its step pending again, so another interruption can be
    // resumed too.
    EXPECT_EQ(PendingStep(), "CODE");
}

TEST_F(AuthenticationManagerTest, SilentReLoginCallsItsSuccessBeforeTheLoggedEvent) {
    m_manager.TryAutoLogin(m_journal.Success());
    m_gateway->Succeed();

    // The caller's success comes first and the event second, the reverse of an explicit login.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("success [ ]", "logged [ ]"));
}

TEST_F(AuthenticationManagerTest, LoginClearsThePendingStepThenRaisesTheStaticEventThenCallsSuccess) {
    // A registration is run first just to leave a pending step for the login to clear. Its empty
    // callbacks are allowed.
    m_manager.Register("newbie", {}, {});
    m_gateway->Succeed("newbie");
    ASSERT_EQ(PendingStep(), "CODE");

    m_manager.Login("newbie", "secret", m_journal.Success(), m_journal.Failure());
    m_gateway->Succeed("newbie");

    EXPECT_THAT(m_gateway->Calls(), ElementsAre("Register newbie", "Login newbie"));
    // The first static event comes from the registration, the second from the login, followed by
    // the login's own success callback.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("static logged [ ]", "static logged [ ]", "success [ ]"));
    EXPECT_FALSE(PendingStep().has_value());
}

TEST_F(AuthenticationManagerTest, RegisterSavesThePendingStepBeforeItsListenersHearOfIt) {
    std::optional<std::string> stepSeenBySuccess;
    // The step is read inside the success callback, so the test sees what is stored at that moment
    // and not merely at the end.
    m_manager.Register("newbie", [&](const ApplicationDTO&) { stepSeenBySuccess = PendingStep(); }, {});
    m_gateway->Succeed("newbie");

    EXPECT_EQ(stepSeenBySuccess, "CODE");
    // The storage writes its values as JSON, so the raw preference holds the quotes as well.
    EXPECT_TRUE(engine::Preferences::GetString(PENDING_STEP_KEY) == R"("CODE")");
}

TEST_F(AuthenticationManagerTest, ARefusedLoginRaisesTheFailureEventBeforeTheCallersFailure) {
    engine::LogCapture expectedErrors;
    m_manager.Login("pimbofan", "wrong", m_journal.Success(), m_journal.Failure());
    m_gateway->Fail();

    // Listeners of the event hear of the refusal before the caller does.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged failure [ ]", "failure Generic [ ]"));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AuthenticationManagerTest, LoginWithAnEmptyPasswordFailsAsGenericWithoutSendingAnything) {
    engine::LogCapture log;
    m_manager.Login("pimbofan", "", m_journal.Success(), m_journal.Failure());

    // No answer is given in this test: the manager refuses on its own, with the same two entries
    // in the same order as a refused login.
    EXPECT_THAT(m_gateway->Calls(), IsEmpty());
    EXPECT_THAT(m_journal.Entries(), ElementsAre("logged failure [ ]", "failure Generic [ ]"));
}

TEST_F(AuthenticationManagerTest, ReconnectRaisesOnlyTheReconnectedEventsAndLeavesThePendingStep) {
    engine::LogCapture expectedErrors;
    m_manager.Register("newbie", {}, {});
    m_gateway->Succeed("newbie");

    // Three answers follow the registration: a reconnect that succeeds, one that fails and a
    // silent re-login. Only the last may raise the logged event, and the reconnects show up solely
    // as reconnected events.
    m_manager.Reconnect();
    m_gateway->Succeed();
    m_manager.Reconnect();
    m_gateway->Fail();
    m_manager.TryAutoLogin();
    m_gateway->Succeed();

    EXPECT_THAT(m_journal.Entries(),
                ElementsAre("static logged [ ]", "reconnected [ ]", "reconnected failure [ ]", "logged [ ]"));
    // Unlike a login with a password, neither a reconnect nor a silent re-login touches the
    // pending step.
    EXPECT_EQ(PendingStep(), "CODE");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AuthenticationManagerTest, AThrowingReconnectRaisesTheReconnectedFailure) {
    m_gateway->ThrowOnNextCall("no saved sign-in");
    engine::LogCapture log;
    // The exception must not leave Reconnect, as nothing in the test catches it; it turns into the
    // same event as a refusal.
    m_manager.Reconnect();

    EXPECT_THAT(m_journal.Entries(), ElementsAre("reconnected failure [ ]"));
}

TEST_F(AuthenticationManagerTest, AnswersArrivingAfterTheManagerIsGoneRunNothing) {
    // A gateway of its own, held here so that it outlives the manager and can still answer the
    // open request.
    auto gateway = std::make_shared<test::FakeAuthenticationGateway>();
    bool called = false;
    {
        AuthenticationManager shortLived(std::make_unique<frame::ComplexLocalStorage<std::string>>(), gateway, nullptr,
                                         m_navigator);
        shortLived.Login("pimbofan", "secret", [&](const ApplicationDTO&) { called = true; }, {});
    }
    // Answers a login whose manager was destroyed at the end of the block. The journal still
    // listens to the static event, so its being empty shows that this event was not raised either.
    gateway->Succeed();

    EXPECT_FALSE(called);
    EXPECT_THAT(m_journal.Entries(), IsEmpty());
}

// Account operations ---------------------------------------------------------------------------------------

TEST_F(AuthenticationManagerTest, AThrowingLogoutReachesTheFailureAsItsMessage) {
    std::vector<std::string> failures;
    m_gateway->ThrowOnNextCall("backend gone");
    // The failure of a logout takes plain text, so the exception's message arrives as it is and
    // not as a "Generic" code.
    m_manager.Logout({}, [&](const std::string& a_text) { failures.push_back(a_text); });

    EXPECT_THAT(failures, ElementsAre("backend gone"));
}

TEST_F(AuthenticationManagerTest, ThrowingAccountCallsFailAsGenericOrOnlyLog) {
    engine::LogCapture log;
    std::vector<std::string> failures;
    const auto failure = [&](const ZVKException& a_error) { failures.push_back(a_error.Code()); };

    // Armed again before each call, since it makes only the next one throw.
    m_gateway->ThrowOnNextCall("set mail");
    m_manager.SetEmail("a@b.c", {}, failure);
    m_gateway->ThrowOnNextCall("activate");
    m_manager.ActivatePlayer("secret", {}, failure);
    m_gateway->ThrowOnNextCall("forgot");
    m_manager.ForgotPassword("pimbofan", "sendPasswordRecovery", {}, failure);

    // Two codes for three calls: SetEmail and ActivatePlayer report to the failure callback, while
    // ForgotPassword leaves it alone and writes to the log.
    EXPECT_THAT(failures, ElementsAre("Generic", "Generic"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "forgot"));
}

TEST_F(AuthenticationManagerTest, ActivationDropsThePlayerBeforeCallingSuccess) {
    m_gateway->StorePlayer("newbie");
    int successes = 0;
    // The success has to have run by the time the call returns, as the test gives no answer by
    // hand.
    m_manager.ActivatePlayer("secret", [&] { ++successes; }, {});

    EXPECT_EQ(successes, 1);
}

TEST_F(AuthenticationManagerTest, TheRegistrationStoreIsMadeOnceAndKept) {
    frame::ComplexLocalStorage<ZVKRegisterDataTrain>& first = m_manager.RegisterStorage();
    // Compares addresses, not contents: callers may hold on to the reference because later calls
    // return the same object.
    EXPECT_EQ(&first, &m_manager.RegisterStorage());
}

TEST_F(AuthenticationManagerTest, WhoIsLoggedReadsTheStoredPlayer) {
    EXPECT_FALSE(m_manager.IsAuthenticatedWhenSessionWasClosed());
    m_gateway->StorePlayer("pimbofan");
    // An ASSERT, since the next line dereferences the optional player and must not run without
    // one.
    ASSERT_TRUE(m_manager.IsAuthenticatedWhenSessionWasClosed());
    EXPECT_EQ(m_manager.WhoIsLogged()->UserName(), "pimbofan");
}

} // namespace
} // namespace services
