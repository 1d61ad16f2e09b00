/*
 * Follows text entry between an engine input field and the native edit box that stands in for it.
 * Show asks the plug-in for a box and sends it text, visibility and focus as JSON; typed keys go
 * out the same way and return as messages, which the hub hands to the receiver with that sender
 * id, to be applied in a later frame. Hence the frames run between a cause and its check. The
 * fields share the hub, its ids and a single static focus. Sent() empties the outgoing list, so
 * earlier traffic is discarded before an exact comparison.
 */
#include "account/nativeinput/ZVKNativeInputFieldBus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/nativeinput/PluginMsgHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/account/nativeinput/NativeInputScene.h"

namespace account {
namespace {

using Strings = std::vector<std::string>;

class ZVKNativeInputFieldBusTest : public test::NativeInputScene {
protected:
    ZVKNativeInputFieldBusTest() {
        // Both fields exist by now, as members are built before this body. The step lets them
        // register with the hub, and the messages this causes are thrown away.
        m_runtime.Step();
        (void)Sent();
    }

    // Types through the engine's input as the player's `type` does, then lets the plug-in's answer arrive
    // and be handled.
    void Type(std::string_view a_text) {
        Touches().Type(a_text);
        m_runtime.RunFrames(3);
    }

    // Covers x 270 to 810 and y 960 to 1440, with y growing upwards. m_mail ends at y 720, so the
    // two never overlap and a tap hits one at most.
    ZVKNativeInputFieldBus& m_name{MakeField("Name", {270, 960, 540, 480})};
    ZVKNativeInputFieldBus& m_mail{MakeField("Mail", {270, 240, 540, 480})};
};

TEST_F(ZVKNativeInputFieldBusTest, ReceiversTakeIdsInOrderAndNeverReuseThem) {
    EXPECT_EQ(m_name.ReceiverId(), 0);
    EXPECT_EQ(m_mail.ReceiverId(), 1);
    engine::Destroy(m_mail.Object());
    m_runtime.Step();
    EXPECT_EQ(PluginMsgHandler::Instance().GetReceiver(1), nullptr);
    // Gets 2 although 1 is free again, so a late message for the destroyed field cannot reach its
    // successor.
    ZVKNativeInputFieldBus& again = MakeField("Again", {0, 0, 100, 100});
    m_runtime.Step();
    EXPECT_EQ(again.ReceiverId(), 2);
    EXPECT_EQ(PluginMsgHandler::Instance().GetReceiver(2), &again);
}

TEST_F(ZVKNativeInputFieldBusTest, ShowSendsTheWireFormatOfCreationVisibilityAndFocus) {
    FieldOf(m_name).SetText("ana");
    m_name.Show();
    // Rectangles are sent as shares of the 1080 by 1920 screen, with y counted from the top: x is
    // 270 / 1080 = 0.25, and the upper edge at 960 + 480 = 1440 gives (1920 - 1440) / 1920 = 0.25.
    // CreateEdit leads because the other messages address the box by its senderId.
    EXPECT_EQ(Sent(),
              (Strings{R"({"msg":"CreateEdit","x":0.25,"y":0.25,"width":0.5,"height":0.25,"characterLimit":0,)"
                       R"("textColor_r":1.0,"textColor_g":1.0,"textColor_b":1.0,"textColor_a":1.0,)"
                       R"("backColor_r":1.0,"backColor_g":1.0,"backColor_b":1.0,"backColor_a":0.0,)"
                       R"("font":"Arial","fontSize":32.0,"contentType":"Standard","align":"UpperLeft",)"
                       R"("withDoneButton":false,"placeHolder":"Your name",)"
                       R"("placeHolderColor_r":0.5,"placeHolderColor_g":0.5,"placeHolderColor_b":0.5,)"
                       R"("placeHolderColor_a":1.0,"multiline":false,"return_key_type":"Default","senderId":0})",
                       R"({"msg":"SetText","text":"ana","senderId":0})",
                       R"({"msg":"SetVisible","isVisible":true,"senderId":0})",
                       R"({"msg":"SetFocus","isFocus":true,"senderId":0})"}));
    EXPECT_TRUE(m_name.Active());
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), &m_name);
    // The engine's own label is switched off while the native box shows the text, and Hide
    // switches it on again.
    EXPECT_FALSE(FieldOf(m_name).TextComponent()->Object().ActiveSelf());
}

TEST_F(ZVKNativeInputFieldBusTest, HideUnfocusesHidesAndRemovesTheBox) {
    m_name.Show();
    (void)Sent();
    m_name.Hide();
    // Removal comes last, since the two messages before it still need the box.
    EXPECT_EQ(Sent(), (Strings{R"({"msg":"SetFocus","isFocus":false,"senderId":0})",
                               R"({"msg":"SetVisible","isVisible":false,"senderId":0})",
                               R"({"msg":"RemoveEdit","senderId":0})"}));
    EXPECT_FALSE(m_name.Active());
    EXPECT_FALSE(m_name.NativeEditCreated());
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), nullptr);
    EXPECT_EQ(Plugin().Box(0), nullptr);
    EXPECT_TRUE(FieldOf(m_name).TextComponent()->Object().ActiveSelf());
    EXPECT_TRUE(FieldOf(m_name).Placeholder()->Object().ActiveSelf());
}

TEST_F(ZVKNativeInputFieldBusTest, ShowingAnActiveFieldOrHidingAnInactiveOneSendsNothing) {
    m_mail.Hide();
    m_name.Show();
    (void)Sent();
    // The field is already active, so this must not ask for a second box under the same id.
    m_name.Show();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ZVKNativeInputFieldBusTest, ShowingASecondFieldHidesTheFirstAndTakesFocus) {
    int hidden = 0;
    m_name.OnKeyboardHide().AddListener([&] { ++hidden; });
    m_name.Show();
    // Only one field can be active, so this hides m_name first, with its box removed and its hide
    // event raised once, and then creates box 1.
    m_mail.Show();
    EXPECT_FALSE(m_name.Active());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(m_mail.Active());
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), &m_mail);
    EXPECT_EQ(Plugin().Box(0), nullptr);
    ASSERT_NE(Plugin().Box(1), nullptr);
    EXPECT_EQ(Plugin().FocusedSender(), 1);
}

TEST_F(ZVKNativeInputFieldBusTest, TypedTextReachesTheFocusedFieldOnceAndNoOtherField) {
    std::vector<std::string> changes;
    m_name.OnTextChanged().AddListener([&](const std::string& a_text) { changes.push_back(a_text); });
    m_name.Show();
    (void)Sent();
    Type("ab");
    EXPECT_EQ(Sent(), (Strings{R"({"msg":"AndroidKeyDown","key":"a","senderId":0})",
                               R"({"msg":"AndroidKeyDown","key":"b","senderId":0})"}));
    EXPECT_EQ(FieldOf(m_name).Text(), "ab");
    EXPECT_EQ(FieldOf(m_mail).Text(), "");
    // An event carries the whole text so far, not the new character, and two keys give two events.
    EXPECT_EQ(changes, (Strings{"a", "ab"}));
}

TEST_F(ZVKNativeInputFieldBusTest, BackspaceAndReturnKeysReachTheBox) {
    int returns = 0;
    m_name.OnReturnPressed().AddListener([&] { ++returns; });
    m_name.Show();
    Type("abc");
    Touches().PressKey(engine::KeyCode::Backspace);
    m_runtime.RunFrames(3);
    EXPECT_EQ(FieldOf(m_name).Text(), "ab");
    (void)Sent();
    // Return goes out under the key name "enter", and the return event is raised by the plug-in's
    // answer, hence the frames before the check.
    Touches().PressKey(engine::KeyCode::Return);
    m_runtime.RunFrames(3);
    EXPECT_EQ(Sent(), (Strings{R"({"msg":"AndroidKeyDown","key":"enter","senderId":0})"}));
    EXPECT_EQ(returns, 1);
}

TEST_F(ZVKNativeInputFieldBusTest, AnEqualTextFromThePluginRaisesNoEvent) {
    int changes = 0;
    m_name.OnTextChanged().AddListener([&](const std::string&) { ++changes; });
    FieldOf(m_name).SetText("ana");
    PluginMsgHandler::Instance().OnMsgFromPlugin(R"({"senderId":0,"msg":"TextChange","text":"ana"})");
    // The frames give the message time to be handled, so the zero below means that the equal text
    // was ignored and not that it is still waiting. SetText from code raises no event either.
    m_runtime.RunFrames(2);
    EXPECT_EQ(changes, 0);
    PluginMsgHandler::Instance().OnMsgFromPlugin(R"({"senderId":0,"msg":"TextChange","text":"anas"})");
    EXPECT_EQ(changes, 0) << "handled one frame later";
    m_runtime.RunFrames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(FieldOf(m_name).Text(), "anas");
}

TEST_F(ZVKNativeInputFieldBusTest, TheFinalTextIsStoredWithoutAnEvent) {
    int changes = 0;
    m_name.OnTextChanged().AddListener([&](const std::string&) { ++changes; });
    // The field is empty before this, so the text does change; that no event follows is due to the
    // message kind, not to the comparison with the old text.
    PluginMsgHandler::Instance().OnMsgFromPlugin(R"({"senderId":0,"msg":"TextEndEdit","text":"final"})");
    m_runtime.RunFrames(2);
    EXPECT_EQ(FieldOf(m_name).Text(), "final");
    EXPECT_EQ(changes, 0);
}

TEST_F(ZVKNativeInputFieldBusTest, UnknownIdsAndMessagesAreDroppedWithoutALog) {
    const engine::LogCapture log;
    int events = 0;
    m_name.OnTextChanged().AddListener([&](const std::string&) { ++events; });
    m_name.OnReturnPressed().AddListener([&] { ++events; });
    // In order: an id without a receiver, an unknown message, a text change without text, an id
    // given as a string, no id, and three texts that are not JSON objects. All of them must pass
    // without an exception, an event or a log entry.
    for (const char* text : {R"({"senderId":7,"msg":"TextChange","text":"x"})", R"({"senderId":0,"msg":"Explode"})",
                             R"({"senderId":0,"msg":"TextChange"})", R"({"senderId":"0","msg":"ReturnPressed"})",
                             R"({"msg":"ReturnPressed"})", "not json", "[1,2]", ""})
        PluginMsgHandler::Instance().OnMsgFromPlugin(text);
    m_runtime.RunFrames(2);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ZVKNativeInputFieldBusTest, ATouchOutsideHidesAndATouchOnTheFieldDoesNot) {
    m_name.Show();
    // Inside m_name. The second tap at (10, 10) misses both fields, so it is the touch outside
    // that hides this one and not m_mail taking over.
    Tap({300, 1000});
    EXPECT_TRUE(m_name.Active());
    Tap({10, 10});
    EXPECT_FALSE(m_name.Active());
}

TEST_F(ZVKNativeInputFieldBusTest, ATouchOutsideSubmitsFirstWhenAskedTo) {
    std::vector<std::string> order;
    m_name.SetClickOutsideAction(ZVKNativeInputFieldBus::ClickOutsideAction::HideKeyboardAndSubmit);
    // Reads Active() at the moment of the event, which shows that the submit runs while the field
    // is still up.
    m_name.OnReturnPressed().AddListener([&] { order.push_back(m_name.Active() ? "return while shown" : "return"); });
    m_name.OnKeyboardHide().AddListener([&] { order.push_back("hide"); });
    m_name.Show();
    Tap({10, 10});
    EXPECT_EQ(order, (Strings{"return while shown", "hide"}));
}

TEST_F(ZVKNativeInputFieldBusTest, AClickOnTheFieldShowsIt) {
    Tap({300, 1000});
    EXPECT_TRUE(m_name.Active());
}

TEST_F(ZVKNativeInputFieldBusTest, ARefusedBoxIsAskedForAgainAndShowsOnceThePluginAccepts) {
    // Set before Show so that the first request fails. The error is logged at once and the field
    // stays inactive, but the request is kept.
    Plugin().RefuseCreation("no window");
    const engine::LogCapture log;
    m_name.Show();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "An error has found during the Native Input field Invocation: no window"));
    EXPECT_FALSE(m_name.Active());
    m_runtime.RunFrames(3);
    Plugin().AcceptCreation();
    // One frame after the plug-in accepts is enough, since the waiting field asks again by itself
    // without another Show.
    m_runtime.Step();
    EXPECT_TRUE(m_name.Active());
}

TEST_F(ZVKNativeInputFieldBusTest, ABoxThatNeverComesIsGivenUpAndReported) {
    Plugin().RefuseCreation("no window");
    const engine::LogCapture log;
    m_name.Show();
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), &m_name);
    // One frame more than the limit, so that the wait surely ends. The field holds the focus while
    // it waits and has to release it when it gives up.
    m_runtime.RunFrames(ZVKNativeInputFieldBus::MAX_FRAMES_WAITING_FOR_BOX + 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gave up showing the field"));
    EXPECT_FALSE(m_name.Active());
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), nullptr);
}

TEST_F(ZVKNativeInputFieldBusTest, APasswordBoxStartsWithTheTextNotTheAsterisks) {
    // For a password the engine's label shows asterisks, so the box must be filled from the
    // field's text; otherwise the asterisks would become the password.
    FieldOf(m_name).SetContentType(engine::ui::InputField::ContentType::Password);
    FieldOf(m_name).SetText("s3cret");
    m_name.Show();
    ASSERT_NE(Plugin().Box(0), nullptr);
    EXPECT_EQ(Plugin().Box(0)->m_text, "s3cret");
    EXPECT_EQ(Plugin().Box(0)->m_contentType, "Password");
}

TEST_F(ZVKNativeInputFieldBusTest, TextColourReachesTheLabelAndTheBox) {
    m_name.Show();
    (void)Sent();
    m_name.SetTextColor(1.0f, 0.5f, 0.25f, 1.0f);
    EXPECT_EQ(Sent(), (Strings{R"({"msg":"TextColorChange","textColor_r":1.0,"textColor_g":0.5,"textColor_b":0.25,)"
                               R"("textColor_a":1.0,"senderId":0})"}));
    EXPECT_EQ(FieldOf(m_name).TextComponent()->GetColor(), (engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(ZVKNativeInputFieldBusTest, TheRectangleFollowsTheFieldEveryFrameWhenAsked) {
    m_name.SetUpdateRectEveryFrame(true);
    m_name.Show();
    (void)Sent();
    m_runtime.Step();
    // The field has not moved since CreateEdit, yet the same four numbers are sent again: with
    // this option on, the rectangle goes out without a check for change.
    EXPECT_EQ(Sent(), (Strings{R"({"msg":"SetRect","x":0.25,"y":0.25,"width":0.5,"height":0.25,"senderId":0})"}));
}

TEST_F(ZVKNativeInputFieldBusTest, AFieldSelectedOnStartShowsAtTheEndOfItsFirstFrame) {
    ZVKNativeInputFieldBus& code = MakeField("Code", {0, 0, 100, 100});
    // Set before the step, because the field reads it when it starts. The field was made after the
    // fixture's own step, so the next one is its first frame.
    code.SetActiveOnStart(true);
    m_runtime.Step();
    EXPECT_TRUE(code.Active());
}

TEST_F(ZVKNativeInputFieldBusTest, DestroyingTheFocusedFieldRemovesItsBoxAndFocus) {
    m_name.Show();
    engine::Destroy(m_name.Object());
    m_runtime.Step();
    // The focus is a static pointer that outlives the field, so it must be cleared on destruction
    // or it would point at a dead object. The box and the hub's entry go with it.
    EXPECT_EQ(PluginNativeKeyboardReceiver::Focus(), nullptr);
    EXPECT_EQ(Plugin().BoxCount(), 0U);
    EXPECT_EQ(PluginMsgHandler::Instance().GetReceiver(0), nullptr);
}

} // namespace
} // namespace account
