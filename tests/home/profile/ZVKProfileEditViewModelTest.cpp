// The profile edit model: genders, the record it edits, the dirty flag, the save with its photo upload
// and what a failed save leaves, the fiscal-data button and leaving.
#include "home/profile/ZVKProfileEditViewModel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/home/profile/ProfileEditScene.h"

namespace home {
namespace {

using Gender = ZVKProfileEditViewModel::ProfileEditGender;
using CachedPhoto = services::IPlayerManager::CachedPhoto;

// One row of the gender table: the enum value and the text that stands for it in the player's
// record.
struct GenderCase {
    std::string_view m_name;
    Gender m_gender;
    std::string_view m_text;
};

class ZVKProfileEditGenderTest : public testing::TestWithParam<GenderCase> {};

// Testing both directions with the same row proves that the two conversions are inverses for the
// four values, the empty text included.
TEST_P(ZVKProfileEditGenderTest, ConvertsBothWays) {
    EXPECT_EQ(ZVKProfileEditViewModel::GenderToString(GetParam().m_gender), GetParam().m_text);
    EXPECT_EQ(ZVKProfileEditViewModel::StringToGenre(GetParam().m_text), GetParam().m_gender);
}

INSTANTIATE_TEST_SUITE_P(Table, ZVKProfileEditGenderTest,
                         testing::Values(GenderCase{"Unespecified", Gender::Unespecified, ""},
                                         GenderCase{"Male", Gender::Male, "male"},
                                         GenderCase{"Female", Gender::Female, "female"},
                                         GenderCase{"Other", Gender::Other, "other"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The text is matched exactly and with its case: "male" is known, "Male" is not. Unknown text
// falls back to Unespecified, while an unknown enum value is an error.
TEST(ZVKProfileEditGenderRulesTest, UnknownTextsReadAsUnespecifiedAndUnknownValuesThrow) {
    EXPECT_EQ(ZVKProfileEditViewModel::StringToGenre("Male"), Gender::Unespecified);
    EXPECT_EQ(ZVKProfileEditViewModel::StringToGenre("robot"), Gender::Unespecified);
    // A try block rather than EXPECT_THROW, because the message is examined too: it has to name
    // the offending parameter.
    try {
        (void)ZVKProfileEditViewModel::GenderToString(static_cast<Gender>(7));
        // FAIL leaves the test body at once. It is reached only if the conversion returned
        // normally.
        FAIL() << "a value outside the four must throw";
    } catch (const std::out_of_range& a_error) {
        EXPECT_NE(std::string(a_error.what()).find("a_gender"), std::string::npos);
    }
}

// Adds a counter for the model's "not saved" signal to the edit scene. A test that cares about the
// signal calls Listen on its model first, then reads m_raised.
class ZVKProfileEditViewModelTest : public test::ProfileEditScene {
protected:
    void Count() { ++m_raised; }
    // The connection is kept in a member so that it outlasts this call. A second Listen would
    // replace it.
    void Listen(ZVKProfileEditViewModel& a_model) {
        m_notSaved = a_model.OnNotSaved().Connect(engine::Delegate<>::Bind<&ZVKProfileEditViewModelTest::Count>(*this));
    }
    // 600 pixels a side, so the upload test can tell the main picture, which keeps that width,
    // from the reduced thumbnail.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Photo() {
        return std::make_shared<engine::Texture2D>(600, 600, engine::TextureFormat::RGB24);
    }

    int m_raised{};
    engine::Connection m_notSaved;
};

TEST_F(ZVKProfileEditViewModelTest, StartsFromTheLoggedPlayerWithNothingToSave) {
    const auto model = NewModel();
    EXPECT_EQ(model->UserName().Value(), "ana");
    EXPECT_EQ(model->Mail().Value(), "ana@example.org");
    // The gender offered to the screen comes from the logged player, while the record to be sent
    // starts with an empty one, as checked below. The two are separate values until the gender is
    // set.
    EXPECT_EQ(model->Gender().Value(), Gender::Female);
    EXPECT_FALSE(model->AbleToContinue().Value());
    EXPECT_TRUE(model->IsBirthdayDefined());
    EXPECT_EQ(model->PlayerData().ProfilePlayerData().Birthday(), 631152000000.0);
    EXPECT_EQ(model->PlayerData().ProfilePlayerData().Genre(), "") << "the record starts without a gender";
    // The gateway has not answered yet, so there is neither data nor a status.
    EXPECT_FALSE(model->FiscalDataDTO().Value().has_value());
    EXPECT_FALSE(model->FiscalStatus().has_value());
}

TEST_F(ZVKProfileEditViewModelTest, AnUnsetBirthdayIsNotDefined) {
    // This value marks a birthday never given. It has to be set before NewModel copies the player
    // into the session.
    m_player.SetBirthday(ZVKProfileEditViewModel::UNDEFINED_BIRTHDAY_MS);
    EXPECT_FALSE(NewModel()->IsBirthdayDefined());
}

TEST_F(ZVKProfileEditViewModelTest, OnlyRealChangesOfGenderAndBirthdayMakeTheRecordDirty) {
    const auto model = NewModel();
    // Dirtiness is judged against the record and not against the gender shown. The record holds ""
    // and Unespecified converts to "", so nothing changes even though the property moves away from
    // Female.
    model->Gender().SetValue(Gender::Unespecified); // what the record holds: no change
    EXPECT_FALSE(model->AbleToContinue().Value());
    model->Gender().SetValue(Gender::Other);
    EXPECT_TRUE(model->AbleToContinue().Value());
    EXPECT_EQ(model->PlayerData().ProfilePlayerData().Genre(), "other");

    // Cleared by hand, so that what follows shows the effect of the birthday alone.
    model->AbleToContinue().SetValue(false);
    // Madrid is one hour ahead of UTC in January: 01:00 local is 1990-01-01 00:00 UTC, or
    // 631152000000 ms, the stored value. A comparison that skipped the conversion would see a
    // difference of one hour and mark the record dirty.
    model->PlayerBirthDayDate().SetValue(
        frame::DateTime::FromCalendar(1990, 1, 1, 1, 0, 0, 0, frame::DateTimeKind::Local));
    EXPECT_FALSE(model->AbleToContinue().Value()) << "the same moment as stored";
    // Local midnight of 4 March is 23:00 UTC of 3 March, which gives the 668041200000 expected
    // below.
    model->PlayerBirthDayDate().SetValue(
        frame::DateTime::FromCalendar(1991, 3, 4, 0, 0, 0, 0, frame::DateTimeKind::Local));
    EXPECT_TRUE(model->AbleToContinue().Value());
    EXPECT_EQ(model->PlayerData().ProfilePlayerData().Birthday(), 668041200000.0) << "local midnight, in UTC";
}

TEST_F(ZVKProfileEditViewModelTest, ASaveWithoutPhotoSendsTheProfileAndReportsItsSuccess) {
    const auto model = NewModel();
    model->Gender().SetValue(Gender::Male);
    model->OnClickSave();
    EXPECT_FALSE(model->AbleToContinue().Value()) << "clean as soon as the save starts";
    // With no photo change the save goes straight to the profile update, and the cached pictures
    // are kept because they still match.
    EXPECT_EQ(m_players->Calls(), std::vector<std::string>{"UpdatePlayerProfile"});
    EXPECT_EQ(m_players->SavedWithCache(), CachedPhoto::Keep);
    EXPECT_EQ(m_players->SavedProfile().Genre(), "male");
    // The analytics hit is checked after this answer, since it reports a save that succeeded.
    m_players->AnswerProfileUpdate(m_player);
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("EditMyProfile", "GuardarCambiosPerfil")});
}

// The save runs in two stages. The upload goes first because its answer carries the ids that the
// profile update must send. The fake manager holds the answer back, so the test can look at the
// state between the stages.
TEST_F(ZVKProfileEditViewModelTest, ANewPhotoIsUploadedAsTwoJpegsBeforeTheProfile) {
    const auto model = NewModel();
    model->ChangeAvatarPhoto(Photo());
    EXPECT_TRUE(model->AbleToContinue().Value());
    model->OnClickSave();
    // At this point only the upload may have been sent. A profile update here would go out without
    // the new ids.
    ASSERT_EQ(m_players->Calls(), std::vector<std::string>{"UpdatePlayerPhoto"});
    // ASSERT and not EXPECT, because the next lines index both entries. The main picture comes
    // first and the thumbnail second.
    ASSERT_EQ(m_players->PhotoBinaries().size(), 2U);
    const auto& mainBytes = m_players->PhotoBinaries()[0];
    const auto& thumbnailBytes = m_players->PhotoBinaries()[1];
    EXPECT_EQ(engine::DetectImageFormat(mainBytes.data(), mainBytes.size()), engine::ImageFormat::Jpeg);
    EXPECT_EQ(engine::DetectImageFormat(thumbnailBytes.data(), thumbnailBytes.size()), engine::ImageFormat::Jpeg);
    const auto main = engine::DecodeJpeg(mainBytes.data(), mainBytes.size());
    const auto thumbnail = engine::DecodeJpeg(thumbnailBytes.data(), thumbnailBytes.size());
    // Both decoded images are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(main.m_image && thumbnail.m_image);
    EXPECT_EQ(main.m_image->m_width, 600);
    EXPECT_EQ(thumbnail.m_image->m_width, ZVKProfileEditViewModel::THUMBNAIL_SIDE);
    EXPECT_EQ(thumbnail.m_image->m_height, ZVKProfileEditViewModel::THUMBNAIL_SIDE);

    // Plays the server's part: the profile that was sent comes back with the two new ids filled
    // in. AnswerPhoto then sets off the second stage.
    backend::ProfilePlayerData uploaded = m_players->UploadedProfile();
    uploaded.SetUploadIdMain("main-1");
    uploaded.SetUploadIdThumb("thumb-1");
    m_players->AnswerPhoto(uploaded);
    EXPECT_EQ(m_players->Calls(), (std::vector<std::string>{"UpdatePlayerPhoto", "UpdatePlayerProfile"}));
    EXPECT_EQ(m_players->SavedProfile().UploadIdMain(), "main-1");
    EXPECT_EQ(m_players->SavedProfile().UploadIdThumb(), "thumb-1");
    EXPECT_EQ(m_players->SavedWithCache(), CachedPhoto::Drop) << "the old pictures leave the cache";
}

TEST_F(ZVKProfileEditViewModelTest, RemovingThePhotoSendsEmptyIdsWithoutAnUpload) {
    // A non-empty main id is what makes the model report a photo, so it must be in place before
    // the model is built.
    m_player.SetUploadIdMain("main-0");
    const auto model = NewModel();
    ASSERT_TRUE(model->AvatarHasPhoto());
    // A null texture means removal, which is itself a change to save. It must not be mistaken for
    // "photo untouched", which would keep the old ids and the cache.
    model->ChangeAvatarPhoto(nullptr);
    EXPECT_FALSE(model->AvatarHasPhoto());
    model->OnClickSave();
    EXPECT_EQ(m_players->Calls(), std::vector<std::string>{"UpdatePlayerProfile"});
    EXPECT_EQ(m_players->SavedProfile().UploadIdMain(), "");
    EXPECT_EQ(m_players->SavedProfile().UploadIdThumb(), "");
    EXPECT_EQ(m_players->SavedWithCache(), CachedPhoto::Drop);
}

TEST_F(ZVKProfileEditViewModelTest, AFailedProfileUpdateLeavesTheChangesUnsavedAndSaysSo) {
    // Created before the failure, so that it is there to catch the error the model logs.
    engine::LogCapture expectedErrors;
    const auto model = NewModel();
    Listen(*model);
    model->Gender().SetValue(Gender::Male);
    model->OnClickSave();
    m_players->FailProfileUpdate("timeout");
    // The flag went off when the save started, so the failure has to turn it on again. Otherwise
    // the player could not retry without making another change.
    EXPECT_TRUE(model->AbleToContinue().Value()) << "Save works again";
    EXPECT_EQ(m_raised, 1);
    // The success hit must not be recorded for a save that failed.
    EXPECT_TRUE(m_analytics.Lines().empty());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the profile was not saved: timeout"));
}

TEST_F(ZVKProfileEditViewModelTest, AFailedUploadKeepsThePhotoToSendAgain) {
    engine::LogCapture expectedErrors;
    const auto model = NewModel();
    Listen(*model);
    model->ChangeAvatarPhoto(Photo());
    model->OnClickSave();
    m_players->FailPhoto("upload refused");
    EXPECT_TRUE(model->AbleToContinue().Value());
    EXPECT_EQ(m_raised, 1);
    // The second save has to start with the upload again. Had the model dropped the photo after
    // the failure, this call would go straight to UpdatePlayerProfile and the picture would be
    // lost without a word.
    model->OnClickSave();
    EXPECT_EQ(m_players->Calls(), (std::vector<std::string>{"UpdatePlayerPhoto", "UpdatePlayerPhoto"}))
        << "the photo is sent again, not forgotten";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the photo was not uploaded: upload refused"));
}

// One row of the fiscal table: the state of the data and whether the button opens the form. An
// empty m_status differs from Unespecified, which is an answer that did arrive.
struct FiscalCase {
    std::string_view m_name;
    std::optional<store::FiscalDataStatus> m_status; // none: the data has not arrived
    bool m_opens;
};

// Uses WithParamInterface because the base is already a test fixture. TestWithParam would bring in
// testing::Test a second time.
class ZVKProfileEditFiscalTest : public ZVKProfileEditViewModelTest, public testing::WithParamInterface<FiscalCase> {};

TEST_P(ZVKProfileEditFiscalTest, TheFiscalButtonOpensTheFormOnlyForValidatedOrRefusedData) {
    const auto model = NewModel();
    // Without a status the gateway is left unanswered, which is the state before the data arrives.
    if (GetParam().m_status) m_fiscal->AnswerData(*GetParam().m_status);
    model->OnClickChangeFiscalData();
    // The count is checked first and the name is read only for the opening cases, since the list
    // is empty in the others.
    EXPECT_EQ(m_navigator.Opened().size(), GetParam().m_opens ? 1U : 0U);
    if (GetParam().m_opens) {
        EXPECT_EQ(m_navigator.Opened()[0], "FiscalData");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ZVKProfileEditFiscalTest,
                         testing::Values(FiscalCase{"NotArrived", std::nullopt, false},
                                         FiscalCase{"Unespecified", store::FiscalDataStatus::Unespecified, false},
                                         FiscalCase{"InProcess", store::FiscalDataStatus::InProcess, false},
                                         FiscalCase{"Validated", store::FiscalDataStatus::Validated, true},
                                         FiscalCase{"Error", store::FiscalDataStatus::Error, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKProfileEditViewModelTest, LeavingWithUnsavedChangesSaysSoAndTheRecordTravels) {
    const auto model = NewModel();
    Listen(*model);
    // Leaving with a clean record raises nothing. The stub only records navigations, so the same
    // model can be made to leave three times.
    model->GoToChangePassword();
    EXPECT_EQ(m_raised, 0);
    model->Gender().SetValue(Gender::Other);
    model->GotoChangeEmail();
    model->BackToHome();
    // One raise for each of the two departures after the change: leaving does not clear the flag.
    EXPECT_EQ(m_raised, 2);
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"UpdatePassword", "UpdateEmail", "Home"}));
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Profile);
}

TEST_F(ZVKProfileEditViewModelTest, AGivenRecordIsEditedAsItIs) {
    // The logged player is "female" and a record the model builds itself starts with "", so
    // "other" can only come from the record passed in.
    backend::ProfileData travelled(m_player);
    travelled.UpdateGenre("other");
    const auto model = NewModel(travelled);
    EXPECT_EQ(model->PlayerData().ProfilePlayerData().Genre(), "other");
}

TEST_F(ZVKProfileEditViewModelTest, RemovingTheAccountLogsOutToWelcome) {
    const auto model = NewModel();
    model->RemoveAccount();
    EXPECT_TRUE(m_navigator.Opened().empty()) << "nothing before the server's answer";
    // The server's answer is what triggers the log-out. The removal hit therefore comes before the
    // log-out hit, and the navigation to Welcome happens once.
    m_players->AnswerRemoveAccount();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Welcome"});
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{AnalyticsHit("Ajustes", "BorrarCuentaAjustes"),
                                                             AnalyticsHit("Ajustes", "CerrarSesionAjustes")}));
}

} // namespace
} // namespace home
