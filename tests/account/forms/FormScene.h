/*
 * Builds form widgets from scene objects and types into them through the native input of the base
 * scene, while a mock stands in for the account session. The widget builders each assemble the
 * parts of one widget and hand them over with SetParts. A test sets its expectations on m_session,
 * builds widgets and a form on them, then calls TypeInto, which also runs the frames the input
 * needs.
 */
#pragma once
// A UI scene on the headless phone with form widgets built as a template would set them, the account
// session scripted by the test, and the forms' texts in English.
//
//   ZVKFormPasswordFieldUI& name = MakeTextWidget("Name", {0, 1600, 1080, 200});
//   ZVKLoginForm form(Button(), name, password, m_session, onLogged, onFailure);
//   TypeInto(name, "ana");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "account/forms/ZVKFormButtonUI.h"
#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKFormToggleUI.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"
#include "tests/account/nativeinput/NativeInputScene.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace account::test {

// The account requests are mocks that a test sets expectations on; the rest are plain stubs, which
// need none even under StrictMock.
class ScriptedAccountSession : public services::IAuthenticationManager {
public:
    // The stored player the forms read; none by default.
    std::optional<backend::AuthenticatedPlayer> m_player{};

    // A mocked request runs none of its callbacks by itself: the test's action has to invoke the
    // success or failure one for the form to get an answer.
    MOCK_METHOD(void, Login, (std::string_view, std::string_view, Logged, ExceptionFailure), (override));
    MOCK_METHOD(void, Register, (std::string_view, Logged, ExceptionFailure), (override));
    MOCK_METHOD(void, ActivatePlayer, (std::string_view, Done, ExceptionFailure), (override));
    MOCK_METHOD(void, SetEmail, (std::string_view, Done, ExceptionFailure), (override));
    MOCK_METHOD(void, UpdateEmail, (std::string_view, Done, ExceptionFailure), (override));
    MOCK_METHOD(void, UpdatePlayerPassword, (std::string_view, std::string_view, Done, ExceptionFailure), (override));
    MOCK_METHOD(void, ForgotPassword, (std::string_view, std::string_view, Done, ExceptionFailure), (override));
    MOCK_METHOD(void, SetIsUpToDateTermsOfServiceToTrue, (Done, ExceptionFailure), (override));
    MOCK_METHOD(void, SendDeviceModel, (std::string_view, std::string_view, Done, ExceptionFailure), (override));

    // What the forms never call.
    void Subscribe() override {}
    void Unsubscribe() override {}
    // This sink and the one of OnReconnectedSuccess belong to the same event, so subscribers
    // cannot tell the two apart.
    [[nodiscard]] LoggedEvent OnPlayerLoggedSuccess() override { return m_logged.Sink(); }
    [[nodiscard]] LoggedEvent OnReconnectedSuccess() override { return m_logged.Sink(); }
    [[nodiscard]] engine::EventSink<> OnReconnectedFailure() override { return m_failed.Sink(); }
    void OnApplicationStart(services::INetworkAvailability&) override {}
    // Reads m_player at each call, so a test sets the player before the form asks for it.
    [[nodiscard]] std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const override { return m_player; }
    [[nodiscard]] bool IsAuthenticatedWhenSessionWasClosed() const override { return false; }
    void Reconnect() override {}
    // Drops both callbacks, so a caller waiting for the logout to end gets no answer.
    void Logout(Done, TextFailure) override {}
    // Fixed at false whatever m_player holds; only WhoIsLogged reflects the stored player.
    [[nodiscard]] bool HasLoggedPlayer() const override { return false; }
    void GetCompilationNumber(CompilationNumberSuccess, Failure) override {}
    bool CheckIfForceUpdateApp(int) override { return false; }
    void UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer&) override {}
    void GetOtherPlayer(std::string_view, std::function<void(const backend::OtherPlayer&)>, TextFailure) override {}
    void CheckPaypalAccountFree(std::string_view, std::function<void(const bool&)>, TextFailure) override {}
    // Hands out the member itself, so what a form stores here is still there for the next call and
    // for the test's checks.
    [[nodiscard]] frame::ComplexLocalStorage<account::ZVKRegisterDataTrain>& RegisterStorage() override {
        return m_registerStorage;
    }

private:
    engine::Event<const backend::ApplicationDTO&> m_logged;
    engine::Event<> m_failed;
    frame::ComplexLocalStorage<account::ZVKRegisterDataTrain> m_registerStorage;
};

// The widgets come back as references to components of scene objects, so they must not be used
// after those objects are gone.
class FormScene : public NativeInputScene {
protected:
    // The base scene's runtime exists before this body runs, and widgets are made only later, so
    // they find the tween system installed.
    FormScene() { engine::tween::TweenSystem::Install(m_runtime); }

    // A text widget (with the eye button of a password field, which other fields leave unused).
    ZVKFormPasswordFieldUI& MakeTextWidget(std::string a_name, engine::Rect a_screen) {
        // The widget is added to the object that already carries the input field and its bus, so
        // all of them share one scene object. The name is copied, not moved, because the eye
        // button's name is built from it below.
        ZVKNativeInputFieldBus& bus = MakeField(a_name, a_screen);
        engine::SceneObject& object = bus.Object();
        auto* background = object.GetComponent<engine::ui::Image>();
        engine::ui::Image& border = MakeImage(object, "Border", a_screen);
        // The border covers the whole field, so as a raycast target it could take the touches
        // meant for the field.
        border.SetRaycastTarget(false);
        // Lies on the canvas, not under the field, as a 10 by 10 box at the field's x and y. The
        // name "Name" gives "NameEye".
        engine::ui::Button& eye = MakeButton(m_canvas, a_name + "Eye", {a_screen.x, a_screen.y, 10, 10});
        auto& widget = object.AddComponent<ZVKFormPasswordFieldUI>();
        widget.SetParts(background, &border, &FieldOf(bus), &bus);
        widget.SetVisibilityParts(&eye, eye.Object().GetComponent<engine::ui::Image>(), {m_hidden, m_shown});
        return widget;
    }

    ZVKFormToggleUI& MakeToggleWidget(std::string a_name, engine::Rect a_screen) {
        engine::ui::Image& background = MakeImage(m_canvas, std::move(a_name), a_screen);
        engine::ui::Image& check = MakeImage(background.Object(), "Check", a_screen);
        auto& toggle = background.Object().AddComponent<engine::ui::Toggle>();
        toggle.SetTargetGraphic(&background);
        toggle.SetGraphic(&check);
        auto& widget = background.Object().AddComponent<ZVKFormToggleUI>();
        // No second part is supplied, so tests with this toggle run the widget without it.
        widget.SetParts(&toggle, nullptr);
        return widget;
    }

    ZVKFormButtonUI& MakeSubmitButton(engine::Rect a_screen) {
        engine::ui::Button& button = MakeButton(m_canvas, "Submit", a_screen);
        engine::ui::Image& shadow = MakeImage(button.Object(), "Shadow", a_screen);
        engine::ui::Image& border = MakeImage(button.Object(), "Border", a_screen);
        // Shadow and border fill the button's rectangle and must leave the touches to the button.
        shadow.SetRaycastTarget(false);
        border.SetRaycastTarget(false);
        engine::ui::Label& label = MakeBox(button.Object(), "Label", a_screen).AddComponent<engine::ui::Label>();
        auto& widget = button.Object().AddComponent<ZVKFormButtonUI>();
        // The first three arguments are all Image pointers, in the order shadow, the button's own
        // image, border; the compiler would not notice a swap.
        widget.SetParts(&shadow, button.Object().GetComponent<engine::ui::Image>(), &border, &button, &label);
        return widget;
    }

    // Types into a widget through its native box, as the player does: shown, typed, answered.
    void TypeInto(ZVKFormFieldUI& a_widget, std::string_view a_text) {
        // The keyboard must be up first, because the typing below names no widget and goes to the
        // native box then shown.
        a_widget.SelectAndShowKeyboard();
        Touches().Type(a_text);
        // The typed text reaches the widget over the following frames, so a check made without
        // them could still see the old text.
        m_runtime.RunFrames(3);
    }

    // Static and independent of the scene's state, because the initialisers of m_hidden and
    // m_shown call it while the scene is still being constructed.
    static std::shared_ptr<engine::Sprite> MakeSprite() {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect{0, 0, 2, 2},
                                      {0.5f, 0.5f});
    }

    platform::ScopedLocalization m_localization{"tests/account/forms/fixtures/localisation", "English"};
    // This sprite and the next are equal in size, so a test tells them apart by identity or asset
    // name.
    engine::AssetRef<engine::Sprite> m_hidden{"eye-hidden", MakeSprite()};
    engine::AssetRef<engine::Sprite> m_shown{"eye-shown", MakeSprite()};
    // Strict, so a mocked request without an expectation fails the test and a form cannot send one
    // unnoticed.
    testing::StrictMock<ScriptedAccountSession> m_session;
};

} // namespace account::test
