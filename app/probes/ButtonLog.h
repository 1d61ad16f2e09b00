#pragma once
// A probe component for player scripts: writes "clicked NAME" to the log each time the button on its
// object is clicked, so that scripts can check where a tap landed ("expect log clicked Play").
//
//   {"type": "ButtonLog"}                       // beside a Button in a scene template
//   // a click on it: "log: clicked Play"
//
// Registered by the player's start-up step "ui"; game code never uses it. Main thread only.

#include "engine/core/Component.h"

namespace app {

class ButtonLog : public engine::CopyableComponent<ButtonLog> {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
};

} // namespace app
