#pragma once

#include "account/nativeinput/INativeKeyboardReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace account {

// The base of every component that owns a native edit box: it joins the hub's registry when it first
// runs and leaves it when destroyed, and at most one receiver at a time holds the keyboard (Focus).
//
//   class MyField : public engine::CopyableComponent<MyField, PluginNativeKeyboardReceiver> { … };
//   if (PluginNativeKeyboardReceiver* holder = PluginNativeKeyboardReceiver::Focus()) holder->Hide();
//
// A receiver's id is -1 until it has registered. Focus reads null once its holder is destroyed. Main
// thread only.
class PluginNativeKeyboardReceiver : public engine::Component, public INativeKeyboardReceiver {
public:
    // The receiver whose native box has the keyboard, or null.
    [[nodiscard]] static PluginNativeKeyboardReceiver* Focus() { return s_focus.Get(); }

    [[nodiscard]] int ReceiverId() const override { return m_receiverId; }
    void StartReceiving() override;
    void StopReceiving() override;
    // Sends through the hub's bridge in this receiver's name and answers the reply.
    Json SendPluginMsg(Json a_message) override;
    // The keyboard's height in screen pixels, so that panels can lift themselves above it.
    [[nodiscard]] float GetHeight() const;

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    PluginNativeKeyboardReceiver() = default;
    // A copy is a new receiver, not registered.
    PluginNativeKeyboardReceiver(const PluginNativeKeyboardReceiver& a_other) : Component(a_other) {}

    static void SetFocus(PluginNativeKeyboardReceiver* a_receiver) { s_focus = a_receiver; }
    [[nodiscard]] bool HasFocus() const { return s_focus.Get() == this; }

    void OnFirstRun() override { StartReceiving(); }
    void OnDestroy() override { StopReceiving(); }

private:
    inline static engine::Ref<PluginNativeKeyboardReceiver> s_focus{};
    int m_receiverId{-1};
};

} // namespace account
