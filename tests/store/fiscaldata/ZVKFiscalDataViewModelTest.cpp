/*
 * Checks the logic of the fiscal data form without a scene, the tests playing both the player and
 * the backend. An answered GetData fills the editable fields; Next then checks the current step
 * and moves from the welcome through names, photos and address to a summary, from which a save
 * sends the photos first and the data after them. The gateway is scripted and replies only when a
 * test tells it to, so the state between a request and its reply can be examined. The session, the
 * gateway and the navigator are shared by the fixture and the model, which is how the tests see
 * what the model did to them.
 */
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/utils/DateTimeExtensions.h"
#include "store/fiscaldata/FiscalResumeViewPartModel.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/store/fiscaldata/ScriptedFiscalDataGateway.h"
#include "tests/support/InstalledPreferences.h"

namespace store {
namespace {

using Content = ZVKFiscalDataViewModel::Content;

// 2030-05-17 00:00 UTC, as the server keeps a document's expiry: a day after the date itself.
constexpr double KEPT_EXPIRY_MS{1905465600000.0};
// The expiry is the same number as KEPT_EXPIRY_MS, and the two must change together. Only the last
// name is marked as refused.
constexpr std::string_view REFUSED_DATA{
    R"({"fiscalDataStatus": 3, "name": "Ana", "lastName": "Ruiz", "fiscalAdress": "Calle 1",
        "paypalEmail": "ana@example.org", "expirationDateDNI": 1905465600000, "uploadDNIFront": "f1",
        "uploadDNIBack": "b1", "errorFields": {"lastName": true}})"};

class ZVKFiscalDataViewModelTest : public testing::Test {
protected:
    ZVKFiscalDataViewModelTest() {
        backend::AuthenticatedPlayer player;
        player.SetEmail("ana@example.org");
        m_session.m_logged = player;
        // The fake session's reply to the PayPal check. With true, a filled address step can go on
        // to the summary.
        m_session.m_paypalAccountFree = true;
        // Keeps each report in order, so that back() is the latest set of marks.
        m_model.SetOnDetectErrorsFields([this](const backend::ErrorFields& a_errors) { m_marked.push_back(a_errors); });
    }

    // GetData must come first, as it makes the request that AnswerData replies to. The reply is
    // handled before this returns, so tests read the fields straight away.
    void Load(std::string_view a_json) {
        m_model.GetData();
        m_fiscal->AnswerData(a_json);
    }
    // Fills the steps from the names to the address, as the view's edits would.
    void FillTo(Content a_last) {
        // Next comes before the values of each step, because a value reaches the working copy only
        // while its own step is current. The last step is filled but not left:
        // FillTo(Content::Adress) calls Next three times and ends on the address.
        m_model.Next();
        m_model.Name().SetValue("Ana");
        m_model.Surname().SetValue("Ruiz");
        if (a_last == Content::Name) return;
        m_model.Next();
        // A texture of 2 by 2 is enough to count as a photo.
        m_model.FrontDni().SetValue(std::make_shared<engine::Texture2D>(2, 2));
        m_model.BackDni().SetValue(std::make_shared<engine::Texture2D>(2, 2));
        if (a_last == Content::Photos) return;
        m_model.Next();
        m_model.FiscalAdress().SetValue("Calle 1");
        m_model.AccountPaypal().SetValue("ana@example.org");
    }

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    std::shared_ptr<test::ScriptedFiscalDataGateway> m_fiscal{std::make_shared<test::ScriptedFiscalDataGateway>()};
    // Declared after the session, gateway and navigator it is built from, so it is constructed
    // after them and destroyed before them.
    ZVKFiscalDataViewModel m_model{m_session, m_fiscal, m_navigator, frame::FiscalDataNavigateFrom::Wallet};
    std::vector<backend::ErrorFields> m_marked;
};

TEST_F(ZVKFiscalDataViewModelTest, ValidatedDataStartANewEmptySetThatSendsNoExpiry) {
    // The answer does carry a name and an account, so the empty fields below show that they were
    // dropped, not that they were absent.
    Load(R"({"fiscalDataStatus": 2, "name": "Ana", "paypalEmail": "ana@example.org"})");
    EXPECT_EQ(m_model.Name().Value(), "");
    EXPECT_EQ(m_model.AccountPaypal().Value(), "");
    // Year 9999 is how a set without an expiry shows in the data to send.
    EXPECT_EQ(m_model.WorkingCopy().ToFiscalDto().ExpirationDataDniDateTime().Year(), 9999);
}

TEST_F(ZVKFiscalDataViewModelTest, RefusedDataStartWithTheServersTextsAndKeepTheirExpiry) {
    Load(REFUSED_DATA);
    EXPECT_EQ(m_model.Name().Value(), "Ana");
    EXPECT_EQ(m_model.Surname().Value(), "Ruiz");
    EXPECT_EQ(m_model.FiscalAdress().Value(), "Calle 1");
    // The optional has to hold a value before the next line dereferences it, hence the assertion
    // that ends the test.
    ASSERT_TRUE(m_model.InitErrors().DetectedErrors.has_value());
    EXPECT_TRUE(m_model.InitErrors().DetectedErrors->LastName());
    // The comparison allows only a few units in the last place, while a shift of one day would be
    // 86400000 ms.
    EXPECT_DOUBLE_EQ(m_model.WorkingCopy().ToFiscalDto().ExpirationDateDni(), KEPT_EXPIRY_MS)
        << "the expiry goes back as it came, neither today nor a day later";
}

TEST_F(ZVKFiscalDataViewModelTest, EachStepNeedsItsFieldsAndMarksOnlyTheMissingOnes) {
    Load(R"({"fiscalDataStatus": 0})");
    // The welcome asks for nothing, so this Next succeeds on an empty form; the next one is the
    // first to be refused.
    m_model.Next();
    EXPECT_EQ(m_model.CurrentContent(), Content::Name);
    m_model.Name().SetValue("Ana");
    m_model.Next();
    EXPECT_EQ(m_model.CurrentContent(), Content::Name);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // marked.
    ASSERT_FALSE(m_marked.empty());
    // The flags go by position: the second is the surname, the fifth, in the PayPal test, is the
    // account, and the seventh is the back photo. The name was given, so its flag is down.
    EXPECT_EQ(m_marked.back(), backend::ErrorFields(false, true, false, false, false, false, false));
    EXPECT_FALSE(m_model.CanSave().Value());

    m_model.Surname().SetValue("Ruiz");
    m_model.Next();
    EXPECT_EQ(m_model.CurrentContent(), Content::Photos);
    m_model.FrontDni().SetValue(std::make_shared<engine::Texture2D>(2, 2));
    m_model.Next();
    EXPECT_EQ(m_model.CurrentContent(), Content::Photos) << "the back photo is missing";
    EXPECT_EQ(m_marked.back(), backend::ErrorFields(false, false, false, false, false, false, true));
}

TEST_F(ZVKFiscalDataViewModelTest, APaypalAccountMustBeAnEmailAddress) {
    Load(R"({"fiscalDataStatus": 0})");
    FillTo(Content::Adress);
    int summaries = 0;
    m_model.SetOnShowFiscalDatAction([&summaries] { ++summaries; });
    // Replaces the valid account that FillTo entered, leaving the address filled, so that only the
    // account can hold the step back.
    m_model.AccountPaypal().SetValue("ana at example");
    m_model.Next();
    EXPECT_EQ(summaries, 0);
    EXPECT_EQ(m_marked.back(), backend::ErrorFields(false, false, false, false, true, false, false));
    m_model.AccountPaypal().SetValue("ana@example.org");
    m_model.Next();
    EXPECT_EQ(summaries, 1);
}

TEST_F(ZVKFiscalDataViewModelTest, AFieldReachesTheWorkingCopyOnlyOnItsOwnStep) {
    Load(R"({"fiscalDataStatus": 0})");
    // The form is still on the welcome, so this edit stays in the field and the working copy keeps
    // its empty address.
    m_model.FiscalAdress().SetValue("typed on the welcome");
    EXPECT_EQ(m_model.WorkingCopy().FiscalAdress(), "");
    FillTo(Content::Name);
    EXPECT_EQ(m_model.WorkingCopy().Name(), "Ana");
}

TEST_F(ZVKFiscalDataViewModelTest, BackWalksTheStepsAndLeavesFromTheWelcome) {
    Load(R"({"fiscalDataStatus": 0})");
    FillTo(Content::Adress);
    m_model.Back();
    EXPECT_EQ(m_model.CurrentContent(), Content::Photos);
    // From the photos, two steps back pass the names and reach the welcome. A further one leaves
    // the form for the wallet, which the model was given as its origin.
    m_model.Back();
    m_model.Back();
    EXPECT_EQ(m_model.CurrentContent(), Content::Welcome);
    m_model.Back();
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Wallet"}));
    EXPECT_EQ(m_navigator.LastWalletFrom(), frame::NavigateFrom::House);
}

TEST_F(ZVKFiscalDataViewModelTest, ThePhotosGoUpBeforeTheDataAndTheNewStatusIsKept) {
    Load(R"({"fiscalDataStatus": 0})");
    FillTo(Content::Adress);
    m_model.Next();
    // The summary model exists once Next has accepted the address step, and its correct button is
    // what starts the save.
    const std::shared_ptr<FiscalResumeViewPartModel> summary = m_model.ModelViewPart();
    int closes = 0;
    summary->SetOnClose([&closes] { ++closes; });
    summary->OnClickCorrect();
    summary->OnClickCorrect();
    ASSERT_EQ(m_fiscal->Uploads().size(), 1U) << "a second correct while the save runs sends nothing";
    EXPECT_EQ(m_fiscal->Uploads()[0].size(), 2U);
    // The data have to wait, since they carry the ids that only the answer to the upload supplies.
    EXPECT_TRUE(m_fiscal->Updates().empty());

    m_fiscal->AnswerPhotos("front-id", "back-id");
    ASSERT_EQ(m_fiscal->Updates().size(), 1U);
    EXPECT_EQ(m_fiscal->Updates()[0].UploadDniFront(), "front-id");
    EXPECT_EQ(m_fiscal->Updates()[0].UploadDniBack(), "back-id");
    EXPECT_EQ(m_fiscal->Updates()[0].PaypalEmail(), "ana@example.org");

    m_fiscal->AnswerUpdate(FiscalDataStatus::InProcess);
    EXPECT_EQ(m_model.CurrentContent(), Content::End);
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(m_session.m_logged.has_value());
    EXPECT_EQ(m_session.m_logged->FiscalDataStatus(), FiscalDataStatus::InProcess);
    // The new status is kept twice, in the session's player and in local storage. Reading through
    // a fresh storage object shows what was really written.
    const std::optional<backend::AuthenticatedPlayer> stored =
        frame::ComplexLocalStorage<backend::AuthenticatedPlayer>().Get("lastAuthenticatedPlayer");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->FiscalDataStatus(), FiscalDataStatus::InProcess);
}

TEST_F(ZVKFiscalDataViewModelTest, AFailedSaveIsLoggedAndMayBeTriedAgain) {
    Load(R"({"fiscalDataStatus": 0})");
    FillTo(Content::Adress);
    m_model.Next();
    // Starts the save directly, without going through the summary.
    m_model.Save();
    m_fiscal->AnswerPhotos("front-id", "back-id");
    {
        // The capture has to exist before the failure is delivered, as the error is logged during
        // that call.
        const engine::LogCapture expectedErrors;
        m_fiscal->FailUpdate("paypalEmail: used by another player");
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "used by another player"));
    }
    EXPECT_EQ(m_model.CurrentContent(), Content::Adress);
    m_model.Save();
    // The failure ended the running save, so a new one is accepted. It begins again with the
    // photos, although the first upload had succeeded: one upload from each try makes two.
    EXPECT_EQ(m_fiscal->Uploads().size(), 2U);
}

TEST_F(ZVKFiscalDataViewModelTest, AFailedLoadLeavesTheFormWhereItIs) {
    int loaded = 0;
    // Set before the request, so that a wrongly reported load could not slip by uncounted.
    m_model.SetOnLoadedData([&loaded] { ++loaded; });
    m_model.GetData();
    const engine::LogCapture expectedErrors;
    m_fiscal->FailData("timeout");
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "timeout"));
    EXPECT_EQ(loaded, 0);
}

} // namespace
} // namespace store
