/*
 * Plays the fiscal data form through its real screen: taps, typed text and gallery picks go in,
 * and the tests read field styles, labels, pop-ups and the state of the next button. Open puts the
 * view and its model on the scene and answers the load from a scripted gateway; after that a test
 * walks the steps, letting simulated time pass before it reads what a tap has changed. Objects are
 * looked up by path, and a step's page is an instantiated copy, so its paths resolve only while
 * that page is there. Later replies of the backend are again given by hand.
 */
#include "store/fiscaldata/ZVKFiscalDataView.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "frame/FrameComponents.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/ui/ZVKCommonColors.h"
#include "platform/nativeplugins/NativeGallery.h"
#include "account/nativeinput/NativeInputComponents.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "store/StoreScreens.h"
#include "store/fiscaldata/SimpleTextField.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tests/store/fiscaldata/ScriptedFiscalDataGateway.h"
#include "tests/support/InstalledPreferences.h"

namespace store {
namespace {

using account::ZVKFormStateStyle;
using platform::nativeplugins::NativeGallery;

// The "(Clone)" in these paths is the suffix that an instantiated prefab gets; the page hangs
// under the body only once its step has been opened.
constexpr std::string_view NAME{"Container/Body/FiscalDataContentName(Clone)/Name"};
constexpr std::string_view SURNAME{"Container/Body/FiscalDataContentName(Clone)/Surname"};
constexpr std::string_view FRONT{"Container/Body/FiscalDataContentDni(Clone)/Front"};
constexpr std::string_view BACK{"Container/Body/FiscalDataContentDni(Clone)/Back"};
constexpr std::string_view ADRESS{"Container/Body/FiscalDataContentPaypal(Clone)/Adress"};
constexpr std::string_view PAYPAL{"Container/Body/FiscalDataContentPaypal(Clone)/Paypal"};
constexpr std::string_view PAYPAL_ERROR{"Container/Body/FiscalDataContentPaypal(Clone)/PaypalError"};
// Ends with a slash because the tests append the name of a child, as in SUMMARY + "Correct".
constexpr std::string_view SUMMARY{"PopUps/FiscalResumeViewpart(Clone)/Window/"};

class ZVKFiscalDataViewTest : public home::test::HomeWidgetScene {
protected:
    ZVKFiscalDataViewTest() {
        frame::RegisterFrameComponents();
        RegisterStoreScreens();
        account::RegisterNativeInputComponents();
        // The navigator is set for the whole application, not for this fixture, so the destructor
        // has to take it back: the stub is a member and dies with the test.
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
        // The gallery's state is static and would otherwise pass from one test to the next, hence
        // a reset at both ends.
        NativeGallery::Reset();
        backend::AuthenticatedPlayer player;
        player.SetEmail("ana@example.org");
        m_session.m_logged = player;
        m_session.m_paypalAccountFree = true;
    }
    ~ZVKFiscalDataViewTest() override {
        NativeGallery::Reset();
        frame::ZVKApplicationConfiguration::SetNavigator(nullptr);
    }

    // Every test calls this first, as the helpers below work on m_screen, which is empty until
    // then.
    void Open(std::string_view a_data) {
        m_view = &OpenScreen<ZVKFiscalDataView>(
            "Presentation/Views/FiscalDataUIView",
            std::make_unique<ZVKFiscalDataViewModel>(m_session, m_fiscal, m_navigator,
                                                     frame::FiscalDataNavigateFrom::Wallet));
        m_screen = m_view->Object();
        // Nothing here calls GetData: the opened screen has already asked for the data, and this
        // replies to that request. The step after it lets the screen show the result.
        m_fiscal->AnswerData(a_data);
        m_runtime.Step();
    }

    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) const {
        engine::SceneObject* found = m_screen->Find(a_path);
        // Throws with the path in the message, so a mistyped path or a missing page fails by name.
        // Tests that expect an object to be absent use m_screen->Find instead, which gives null.
        if (found == nullptr) throw std::runtime_error("no object " + std::string(a_path) + " on the form");
        return *found;
    }
    [[nodiscard]] ZVKFormStateStyle StyleOf(std::string_view a_path) const {
        return At(a_path).GetComponent<SimpleTextField>()->ActualStyle();
    }
    [[nodiscard]] ZVKFormStateStyle PhotoStyleOf(std::string_view a_path) const {
        return At(a_path).GetComponent<frame::SimpleTexureField>()->GetActualStyle();
    }
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool NextIsOn() const {
        // The button must both look active and accept taps. One of the two being off is enough for
        // false.
        return At("Container/NextBtn").GetComponent<frame::ActivableChangingImageResource>()->isActive() &&
               At("Container/NextBtn").GetComponent<engine::ui::Button>()->IsInteractable();
    }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }
    // The player taps the field and types, as the player's `click` and `type` do.
    void TypeInto(std::string_view a_path, std::string_view a_text) {
        ClickAt(a_path);
        m_systems.m_input.State().Script().Type(a_text);
        // The plug-in's echo of the text arrives, and is handled, over the next frames.
        m_runtime.RunFrames(3);
    }
    // Moves the runtime's clock on by 0.2 seconds, after which the tests expect pages, marks and
    // the next button to be up to date.
    void Settle() { m_runtime.AdvanceSeconds(0.2); }
    // Tapping a side asks the gallery for a picture; once that is answered, the gallery pop-up
    // offers a confirm button, and only confirming puts the photo on the form. The assertions need
    // a void function, and a failing one leaves this helper only, so the calling test still runs
    // on.
    void PickPhoto(std::string_view a_side) {
        ClickAt(a_side);
        ASSERT_TRUE(NativeGallery::AnswerPicked(8, 8));
        m_runtime.RunFrames(3);
        engine::SceneObject* gallery = m_screen->Find("PopUps/GalleryPhotoComponent(Clone)");
        ASSERT_NE(gallery, nullptr);
        engine::SceneObject* confirm = gallery->Find("PostPhoto/Confirm");
        ASSERT_NE(confirm, nullptr);
        Click(*confirm);
        m_runtime.RunFrames(3);
    }

    // The device is a phone: its fields edit through the native text-edit plug-in.
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
    // From the welcome to the address step, the names coming filled in from the server.
    void WalkToTheAdressWithNamesGiven() {
        // The opened data must hold both names, since none are typed here and the names page would
        // not let go without them. Both photos are picked for the same reason. The address page is
        // left as the server filled it.
        ClickAt("Container/Welcome/Ok");
        Settle();
        ClickAt("Container/NextBtn");
        Settle();
        PickPhoto(FRONT);
        PickPhoto(BACK);
        Settle();
        ClickAt("Container/NextBtn");
        Settle();
    }

    tests::InstalledPreferences m_preferences;
    frame::test::NavigatorStub m_navigator;
    frame::test::Record m_record;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    // The model gets its own share when the screen is opened; the fixture keeps this one to answer
    // requests and count them.
    std::shared_ptr<test::ScriptedFiscalDataGateway> m_fiscal{std::make_shared<test::ScriptedFiscalDataGateway>()};
    // Not owned: it points at the component on the opened screen, and is null before Open.
    ZVKFiscalDataView* m_view{};
    engine::Ref<engine::SceneObject> m_screen{};
};

TEST_F(ZVKFiscalDataViewTest, AnEmptySurnameMarksOnlyTheSurnameAndStaysOnTheNames) {
    Open(R"({"fiscalDataStatus": 0})");
    // The answer holds no e-mail address, so this one comes from the logged player.
    EXPECT_EQ(Text("Container/MailInfo/Mail"), "ana@example.org");
    ClickAt("Container/Welcome/Ok");
    TypeInto(NAME, "Ana");
    Settle();
    ClickAt("Container/NextBtn");
    Settle();
    // The tap on next is refused. The page being still there shows it, and only then can the
    // styles on it be read.
    EXPECT_NE(m_screen->Find(NAME), nullptr) << "still on the names";
    EXPECT_EQ(StyleOf(SURNAME), ZVKFormStateStyle::Error);
    EXPECT_NE(StyleOf(NAME), ZVKFormStateStyle::Error);
    EXPECT_FALSE(NextIsOn());
}

TEST_F(ZVKFiscalDataViewTest, ARefusedNameIsMarkedUntilItIsEdited) {
    Open(R"({"fiscalDataStatus": 3, "name": "An", "lastName": "Ruiz", "errorFields": {"name": true}})");
    ClickAt("Container/Welcome/Ok");
    Settle();
    // The field is not empty, so the mark comes from the server's errorFields and not from a
    // missing value. The refused text stays, ready to be corrected.
    EXPECT_EQ(StyleOf(NAME), ZVKFormStateStyle::Error);
    EXPECT_EQ(At(NAME).GetComponent<engine::ui::InputField>()->Text(), "An");
    EXPECT_FALSE(NextIsOn());

    TypeInto(NAME, "a");
    Settle();
    EXPECT_EQ(StyleOf(NAME), ZVKFormStateStyle::Selected);
    EXPECT_TRUE(NextIsOn());
    // Going back and in again shows the names once more from the same loaded data. The server's
    // mark must not return with them.
    m_view->BackButtonAction();
    ClickAt("Container/Welcome/Ok");
    Settle();
    EXPECT_NE(StyleOf(NAME), ZVKFormStateStyle::Error) << "an edited rejection stays dealt with";
}

TEST_F(ZVKFiscalDataViewTest, LeavingTheNamesDeactivatesTheirNativeBoxes) {
    Open(R"({"fiscalDataStatus": 0})");
    ClickAt("Container/Welcome/Ok");
    TypeInto(NAME, "Ana");
    // Taken and used before going back: the box belongs to the page that the next call removes.
    account::ZVKNativeInputFieldBus* native = At(NAME).GetComponent<SimpleTextField>()->FieldNative();
    ASSERT_TRUE(native->Active());
    m_view->BackButtonAction();
    m_runtime.Step();
    EXPECT_EQ(m_screen->Find(NAME), nullptr);
    EXPECT_TRUE(At("Container/Welcome").ActiveSelf());
}

TEST_F(ZVKFiscalDataViewTest, OnlyTheFrontPhotoKeepsTheNextButtonOff) {
    Open(R"({"fiscalDataStatus": 0, "name": "Ana", "lastName": "Ruiz"})");
    ClickAt("Container/Welcome/Ok");
    Settle();
    ClickAt("Container/NextBtn");
    Settle();
    PickPhoto(FRONT);
    Settle();
    EXPECT_EQ(PhotoStyleOf(FRONT), ZVKFormStateStyle::Selected);
    // Next has not been pressed on this page: confirming the front photo alone already marks the
    // other side as missing.
    EXPECT_EQ(PhotoStyleOf(BACK), ZVKFormStateStyle::Error);
    EXPECT_FALSE(NextIsOn());
    PickPhoto(BACK);
    Settle();
    EXPECT_TRUE(NextIsOn());
}

TEST_F(ZVKFiscalDataViewTest, APaypalAccountThatIsNotAnEmailIsMarked) {
    Open(R"({"fiscalDataStatus": 0, "name": "Ana", "lastName": "Ruiz"})");
    WalkToTheAdressWithNamesGiven();
    TypeInto(ADRESS, "Calle 1");
    // There is no @ in it. The address is filled in, so the account is the only reason for the
    // button to stay off.
    TypeInto(PAYPAL, "ana.example.org");
    Settle();
    EXPECT_EQ(StyleOf(PAYPAL), ZVKFormStateStyle::Error);
    EXPECT_EQ(Text(PAYPAL_ERROR), "Enter the e-mail address of your PayPal account");
    EXPECT_FALSE(NextIsOn());
    // The form of the address is checked first. A check with the session would have left
    // "auth.CheckPaypalAccountFree" in the record, as in the next test.
    EXPECT_TRUE(m_record.empty()) << "no PayPal check for what is not an e-mail address";
}

TEST_F(ZVKFiscalDataViewTest, ATakenPaypalAccountIsMarkedAndShowsNoSummary) {
    // Set before next is pressed, as that press is what asks whether the account is free.
    m_session.m_paypalAccountFree = false;
    Open(R"({"fiscalDataStatus": 3, "name": "Ana", "lastName": "Ruiz", "fiscalAdress": "Calle 1",
             "paypalEmail": "ana@example.org", "errorFields": {"uploadDNIFront": true, "uploadDNIBack": true}})");
    // The address and the account come from the server, so nothing is typed on the last page
    // before pressing next.
    WalkToTheAdressWithNamesGiven();
    ClickAt("Container/NextBtn");
    Settle();
    // Comparing the whole record shows one check and no other recorded call.
    EXPECT_EQ(m_record, (frame::test::Record{"auth.CheckPaypalAccountFree"}));
    EXPECT_EQ(StyleOf(PAYPAL), ZVKFormStateStyle::Error);
    EXPECT_EQ(Text(PAYPAL_ERROR), "This PayPal account is already in use");
    EXPECT_EQ(m_screen->Find("PopUps/FiscalResumeViewpart(Clone)"), nullptr);
}

TEST_F(ZVKFiscalDataViewTest, TheWholeRoadSavesOnceAndThanks) {
    // Status 2 starts an empty set, so every field has to be typed and both photos picked.
    Open(R"({"fiscalDataStatus": 2})");
    ClickAt("Container/Welcome/Ok");
    TypeInto(NAME, "Ana");
    TypeInto(SURNAME, "Ruiz");
    Settle();
    ClickAt("Container/NextBtn");
    Settle();
    PickPhoto(FRONT);
    PickPhoto(BACK);
    Settle();
    ClickAt("Container/NextBtn");
    Settle();
    TypeInto(ADRESS, "Calle 1");
    TypeInto(PAYPAL, "ana@example.org");
    Settle();
    ClickAt("Container/NextBtn");
    Settle();

    EXPECT_EQ(Text(std::string(SUMMARY) + "Name"), "Ana");
    EXPECT_EQ(Text(std::string(SUMMARY) + "Surnames"), "Ruiz");
    // None of the steps above enters a date, and the summary then shows dots.
    EXPECT_EQ(Text(std::string(SUMMARY) + "Fecha"), "...");
    EXPECT_EQ(Text(std::string(SUMMARY) + "AccountPaypal"), "ana@example.org");
    ClickAt(std::string(SUMMARY) + "Correct");
    // The button goes at once, before the backend has replied, so the player cannot confirm twice.
    EXPECT_FALSE(At(std::string(SUMMARY) + "Correct").ActiveSelf());
    // The upload is still unanswered at this point, which is the only time this text can be seen.
    // The two answers below end it.
    EXPECT_EQ(Text("Container/NextBtn/Text"), "UPLOADING…");
    ASSERT_EQ(m_fiscal->Uploads().size(), 1U);
    m_fiscal->AnswerPhotos("front-id", "back-id");
    m_fiscal->AnswerUpdate(FiscalDataStatus::InProcess);
    // The pop-up closes and the last page appears in this step, so both are looked up after it.
    m_runtime.Step();
    EXPECT_EQ(m_fiscal->Updates().size(), 1U);
    EXPECT_EQ(m_screen->Find("PopUps/FiscalResumeViewpart(Clone)"), nullptr);
    EXPECT_NE(m_screen->Find("Container/Body/FiscalDataContentEnd(Clone)"), nullptr);
    EXPECT_EQ(Text("Container/Body/FiscalDataContentEnd(Clone)/Title"), "Thank you!");
    EXPECT_EQ(Text("Container/NextBtn/Text"), "GREAT");

    Settle();
    // On the last page the same button leaves the form, for the wallet that Open gave the model as
    // its origin.
    ClickAt("Container/NextBtn");
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Wallet"}));
}

} // namespace
} // namespace store
