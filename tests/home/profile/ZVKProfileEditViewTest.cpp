// The profile edit screen over its shipped template: what opening and leaving at once does, the dirty
// flag and its consults, the photo menu with the gallery and the crop, the fiscal status, log-out and
// account removal.
#include "home/profile/ZVKProfileEditView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"
#include "home/widgets/AvatarUIComponent.h"
#include "tests/home/profile/ProfileEditScene.h"

namespace home {
namespace {

using platform::nativeplugins::NativeGallery;

// Drives the real template by clicks and reads the result from labels, buttons and the recorded
// calls. Server, gallery and fiscal answers are given by the test, so it can inspect the screen
// while a request is still pending.
class ZVKProfileEditViewTest : public test::ProfileEditScene {
protected:
    // m_players, m_fiscal and m_view are null until this runs, and changes to m_player must be
    // made before it. The step lets the screen finish its start-up, so that later checks see a
    // settled state.
    ZVKProfileEditView& Open() {
        m_view = &OpenScreen<ZVKProfileEditView>("Presentation/Views/ProfileEditUIView", NewModel());
        m_runtime.Step();
        return *m_view;
    }
    // For objects of the screen's own content. Consults and the photo menu are looked up from the
    // view's root instead, outside "Container".
    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) {
        return FindIn(m_view->Object(), "Container/" + std::string(a_path));
    }
    [[nodiscard]] bool SaveEnabled() { return At("BtnSave").GetComponent<engine::ui::Button>()->Interactable(); }
    // The texts of every label in the pop-ups and panels now shown, in tree order.
    [[nodiscard]] std::vector<std::string> Shown(engine::SceneObject& a_root) const {
        std::vector<std::string> texts;
        for (const auto* label : a_root.GetComponentsInChildren<engine::ui::Label>())
            if (!label->Text().empty()) texts.push_back(label->Text());
        return texts;
    }
    // Searches the pop-up canvas and the view's own tree, so a test need not know which of them
    // holds a text. The match is exact: "Not saved" does not count as "Saved".
    [[nodiscard]] bool Showing(std::string_view a_text) {
        for (engine::SceneObject* root : {m_popUpCanvas, &m_view->Object()})
            for (const std::string& text : Shown(*root))
                if (text == a_text) return true;
        return false;
    }
    // Returns null when no consult is open, which tests use to prove that nothing was asked.
    [[nodiscard]] engine::SceneObject* Consult() {
        return m_view->Object().Find("NotificationPanelUIComponent(Clone)");
    }
    // ASSERT_NE leaves this helper but not the calling test, which goes on with its next line.
    // a_button is a path inside the panel.
    void Answer(std::string_view a_button) {
        engine::SceneObject* consult = Consult();
        ASSERT_NE(consult, nullptr);
        Click(FindIn(*consult, a_button));
    }

    ZVKProfileEditView* m_view{};
};

TEST_F(ZVKProfileEditViewTest, LeavingAtOnceAsksNothingAndSaysNothing) {
    Open();
    EXPECT_FALSE(SaveEnabled()) << "the start-up's own writes are no change";
    Click(At("BtnBack"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(Consult(), nullptr);
    EXPECT_FALSE(Showing("Not saved"));
    EXPECT_TRUE(m_view->ARView().has_value()) << "the AR camera runs, every flag off";
}

TEST_F(ZVKProfileEditViewTest, ShowsTheNameTheMailAndTheStoredGender) {
    Open();
    EXPECT_EQ(At("TextName").GetComponent<engine::ui::Label>()->Text(), "ana");
    EXPECT_EQ(At("TextMail").GetComponent<engine::ui::Label>()->Text(), "ana@example.org");
    // The selection shows only as a text colour, so it is tested by comparison: the chosen entry
    // differs from the others, and the two unselected ones are alike.
    const auto colour = [this](std::string_view a_entry) {
        return At("Gender/" + std::string(a_entry) + "/Text").GetComponent<engine::ui::Label>()->GetColor();
    };
    EXPECT_NE(colour("Female"), colour("Male"));
    EXPECT_EQ(colour("Male"), colour("Other"));
}

TEST_F(ZVKProfileEditViewTest, TappingTheSelectedGenderChangesNothing) {
    Open();
    // Female is the fixture player's stored gender. Tapping Male afterwards proves that the taps
    // do reach the model.
    Click(At("Gender/Female"));
    EXPECT_FALSE(SaveEnabled());
    Click(At("Gender/Male"));
    EXPECT_TRUE(SaveEnabled());
}

TEST_F(ZVKProfileEditViewTest, WithUnsavedChangesTheFourWaysOutAskFirst) {
    Open();
    Click(At("Gender/Male"));
    // Each round must close its panel before the next button is tried. A panel left over from
    // "BtnBack" would satisfy the check for "BtnChangeEmail" even if that button asked nothing.
    // The step after the answer gives the panel time to go.
    for (const std::string_view button : {"BtnBack", "BtnChangeEmail", "BtnChangePass", "BtnSettings"}) {
        Click(At(button));
        EXPECT_NE(Consult(), nullptr) << button;
        EXPECT_TRUE(Showing("Unsaved changes")) << button;
        Answer("Window/Buttons/NoButton");
        m_runtime.Step();
        EXPECT_EQ(Consult(), nullptr) << button;
    }
    EXPECT_TRUE(m_navigator.Opened().empty()) << "no leaves";
    // The change is still unsaved after four refusals, so the button asks again, and this time Yes
    // lets the navigation through.
    Click(At("BtnSettings"));
    Answer("Window/Buttons/YesButton");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ProfileSettings"});
    EXPECT_TRUE(Showing("Not saved"));
}

// The back key bypasses the consult that the on-screen buttons show. The player learns of the loss
// from the notice alone.
TEST_F(ZVKProfileEditViewTest, TheDeviceBackKeyLeavesAtOnceWithTheUnsavedNotice) {
    Open();
    Click(At("Gender/Other"));
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    m_runtime.RunFrames(2);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(Consult(), nullptr);
    EXPECT_TRUE(Showing("Not saved"));
}

TEST_F(ZVKProfileEditViewTest, SaveTurnsTheButtonOffAndShowsTheSavedNotice) {
    Open();
    Click(At("Gender/Male"));
    Click(At("BtnSave"));
    // Off already while the update is pending, which keeps a second tap from sending the profile
    // twice.
    EXPECT_FALSE(SaveEnabled());
    m_players->AnswerProfileUpdate(m_player);
    // The notice appears once the screen has run a frame after the answer.
    m_runtime.Step();
    EXPECT_TRUE(Showing("Saved"));
    Click(At("BtnBack"));
    EXPECT_EQ(Consult(), nullptr) << "saved changes do not ask";
}

TEST_F(ZVKProfileEditViewTest, AFailedSaveSaysSoAndLetsThePlayerSaveAgain) {
    engine::LogCapture expectedErrors;
    Open();
    Click(At("Gender/Male"));
    Click(At("BtnSave"));
    m_players->FailProfileUpdate("timeout");
    m_runtime.Step();
    EXPECT_TRUE(Showing("Not saved"));
    // The button went off when the save began and returns with the failure, so the same change can
    // be sent again.
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the profile was not saved: timeout"));
}

// Follows the picture through its stages: menu, gallery, crop, avatar, upload. Each stage is
// created by the one before it, so the order of clicks, answer and step matters.
TEST_F(ZVKProfileEditViewTest, AGalleryPictureGoesThroughTheCropOntoTheAvatarAndIsUploaded) {
    Open();
    Click(At("BtnAvatar"));
    engine::SceneObject* menu = m_view->Object().Find("PhotoMenuUIComponent(Clone)");
    ASSERT_NE(menu, nullptr);
    // The fixture's player has no main photo id, so the removal entry is not in the menu at all.
    EXPECT_EQ(menu->Find("Buttons/Common_RemovePhotoMayus"), nullptr) << "no photo to remove";
    Click(FindIn(*menu, "Buttons/Common_GalleryMayus"));
    EXPECT_FALSE(FindIn(m_view->Object(), "Container").ActiveSelf()) << "the screen's content hides behind the gallery";
    // Asserted because the rest depends on it: without an accepted pick there is no crop panel to
    // confirm.
    ASSERT_TRUE(NativeGallery::AnswerPicked(1024, 768));
    m_runtime.Step();
    // Looked up across the scene rather than under the view.
    engine::SceneObject* crop = engine::FindObject("CropPhotoComponent(Clone)");
    ASSERT_NE(crop, nullptr);
    Click(FindIn(*crop, "Buttons/Confirm"));
    EXPECT_TRUE(m_view->Avatar()->PhotoIsSet());
    EXPECT_TRUE(SaveEnabled());
    Click(At("BtnSave"));
    // Only the upload so far. The profile update waits for its answer, which this test never
    // gives.
    EXPECT_EQ(m_players->Calls(), std::vector<std::string>{"UpdatePlayerPhoto"});
    EXPECT_EQ(m_analytics.Lines().front(), AnalyticsHit("EditMyProfile", "GaleríaEditarPerfil"));
}

TEST_F(ZVKProfileEditViewTest, AnEmptyPickStaysOnTheScreenWithNothingChanged) {
    Open();
    Click(At("BtnAvatar"));
    Click(FindIn(*m_view->Object().Find("PhotoMenuUIComponent(Clone)"), "Buttons/Common_GalleryMayus"));
    ASSERT_TRUE(NativeGallery::AnswerEmpty());
    m_runtime.Step();
    // The content was hidden for the gallery and has to return even though nothing was picked.
    // Otherwise the player would be left with an empty screen.
    EXPECT_TRUE(FindIn(m_view->Object(), "Container").ActiveSelf());
    EXPECT_EQ(engine::FindObject("CropPhotoComponent(Clone)"), nullptr);
    EXPECT_FALSE(SaveEnabled());
}

TEST_F(ZVKProfileEditViewTest, ThePhotoMenuOffersRemovalOnlyWithAPhotoAndRemovingIsAChange) {
    // Gives the player a photo before the model is built. Without the id the menu would offer no
    // removal.
    m_player.SetUploadIdMain("main-0");
    Open();
    Click(At("BtnAvatar"));
    engine::SceneObject* menu = m_view->Object().Find("PhotoMenuUIComponent(Clone)");
    ASSERT_NE(menu, nullptr);
    Click(FindIn(*menu, "Buttons/Common_RemovePhotoMayus"));
    EXPECT_FALSE(m_view->Avatar()->PhotoIsSet());
    // Removal needs no crop or confirmation, but it still has to be saved like any other change.
    EXPECT_TRUE(SaveEnabled());
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("EditMyProfile", "BorrarFotoEditarPerfil")});
}

TEST_F(ZVKProfileEditViewTest, TheFiscalStatusShowsOnceItArrives) {
    Open();
    // Hidden while the status is unknown, so the screen does not show one it has not received.
    EXPECT_FALSE(At("FiscalData").ActiveSelf());
    m_fiscal->AnswerData(store::FiscalDataStatus::Validated);
    EXPECT_TRUE(At("FiscalData").ActiveSelf());
    EXPECT_EQ(At("FiscalData/TextFiscal").GetComponent<engine::ui::Label>()->Text(), "Fiscal data validated");
    // Validated is one of the two statuses that open the form, the other being Error.
    Click(At("BtnFiscalData"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"FiscalData"});
}

TEST_F(ZVKProfileEditViewTest, DeletingTheAccountTakesTwoRedConfirmations) {
    Open();
    Click(At("BtnDelete"));
    EXPECT_TRUE(Showing("Delete your account?"));
    Answer("Window/Buttons/YesButton");
    // The second question takes the place of the first after a frame. Without the step the next
    // Answer could reach the panel already answered.
    m_runtime.Step();
    EXPECT_TRUE(Showing("Are you sure?"));
    // The first Yes must send nothing. The request goes out with the second.
    EXPECT_TRUE(m_players->Calls().empty());
    Answer("Window/Buttons/YesButton");
    EXPECT_EQ(m_players->Calls(), std::vector<std::string>{"RemoveAccount"});
    // The screen leaves when the server answers, not when the player confirms.
    m_players->AnswerRemoveAccount();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Welcome"});
}

TEST_F(ZVKProfileEditViewTest, LogOutAsksThenLeavesForWelcome) {
    Open();
    Click(At("BtnLogout"));
    EXPECT_TRUE(Showing("Log out?"));
    // Unlike account removal, one Yes is enough, and Welcome opens without the test giving a
    // server answer.
    Answer("Window/Buttons/YesButton");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Welcome"});
}

} // namespace
} // namespace home
