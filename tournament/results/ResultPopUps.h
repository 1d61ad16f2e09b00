#pragma once

#include <functional>

#include "engine/core/Lifetime.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class SceneObject;
}

namespace services {
class IPlayerManager;
}

namespace tournament {

// The pop-ups the result screens open over themselves: the rate-the-app prompt, and the panel that tells
// the player the result could not be fetched.
//
//   ResultPopUps::ShowRatePrompt(m_rateAppViewPart, canvas, Model().PlayerManager());
//   ResultPopUps::ShowFailure(Object(), m_lifetime, [this] { BackButtonAction(); });
//
// Main thread only.
class ResultPopUps {
public:
    ResultPopUps() = delete;

    // A rate-the-app part made from a_template under a_parent, over the player manager; nothing without a
    // template.
    static void ShowRatePrompt(const engine::TemplateRef& a_template, engine::SceneObject& a_parent,
                               services::IPlayerManager& a_playerManager);
    // The app's message panel under the pop-up canvas (a_screen when there is none); its button closes it
    // and runs a_onOk while a_owner lives.
    static void ShowFailure(engine::SceneObject& a_screen, const engine::Lifetime& a_owner,
                            std::function<void()> a_onOk);
};

} // namespace tournament
