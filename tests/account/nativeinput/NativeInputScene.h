#pragma once
// A UI scene on the headless Android device with the native text-edit plug-in in its frame loop, and a
// builder for input fields with their native bus.
//
//   ZVKNativeInputFieldBus& name = MakeField("Name", {270, 960, 540, 480});
//   name.Show();
//   Plugin().SendAppMsgToPlugin(…);  m_runtime.Step();

#include <string>
#include <vector>

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace account::test {

class NativeInputScene : public engine::ui::test::UiTestScene {
protected:
    // An input field covering a_screen, with its label and placeholder as children, and its bus.
    ZVKNativeInputFieldBus& MakeField(std::string a_name, engine::Rect a_screen) {
        engine::ui::Image& background = MakeImage(m_canvas, std::move(a_name), a_screen);
        engine::SceneObject& object = background.Object();
        engine::ui::Label& text = MakeBox(object, "Text", a_screen).AddComponent<engine::ui::Label>();
        text.SetFontSize(32);
        engine::ui::Label& placeholder = MakeBox(object, "Placeholder", a_screen).AddComponent<engine::ui::Label>();
        placeholder.SetText("Your name");
        placeholder.SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
        auto& field = object.AddComponent<engine::ui::InputField>();
        field.SetTargetGraphic(&background);
        field.SetTextComponent(&text);
        field.SetPlaceholder(&placeholder);
        return object.AddComponent<ZVKNativeInputFieldBus>();
    }

    [[nodiscard]] static engine::ui::InputField& FieldOf(const ZVKNativeInputFieldBus& a_bus) {
        return *a_bus.Object().GetComponent<engine::ui::InputField>();
    }
    [[nodiscard]] platform::nativeedit::NativeEditPlugin& Plugin() { return m_edits.Plugin(); }
    // What the app sent since the last call, as JSON texts.
    [[nodiscard]] std::vector<std::string> Sent() { return Plugin().TakeMessagesFromApp(); }

    tests::TemporaryFolder m_dataFolder;
    engine::DeviceSystem& m_device{engine::DeviceSystem::AddTo(m_runtime, m_dataFolder.Path())};
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
    engine::SceneObject& m_canvas{MakeCanvas("Canvas")};
};

} // namespace account::test
