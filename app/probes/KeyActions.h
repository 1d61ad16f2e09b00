#pragma once
// A probe component for player scripts: does with keys what a game does with them, so that scripts can
// see the player's answer: Return opens the address in m_url (the player prints the intent), back
// (Escape) quits the application (the player ends the run).
//
//   {"type": "KeyActions", "fields": {"m_url": "https://example.org/rules"}}   // in a scene template
//   // after `key return` and a frame: "intent: android.intent.action.VIEW https://example.org/rules"
//
// Registered by the player's start-up step "probes"; game code never uses it. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace app {

class KeyActions : public engine::CopyableComponent<KeyActions> {
public:
    static auto SerializedFields() { return engine::json::FieldList(engine::json::Field("m_url", &KeyActions::m_url)); }

protected:
    void OnFrame() override;

private:
    std::string m_url;
};

} // namespace app
