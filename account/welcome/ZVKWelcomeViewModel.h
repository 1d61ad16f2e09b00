#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"

namespace engine {
class Camera;
}

namespace account {

// The welcome screen's model: login or registration, both behind the gyroscope gate.
class ZVKWelcomeViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKWelcomeViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)) {}

    // The gyroscope gate: without a gyroscope its blocking notice shows and the answer is false.
    [[nodiscard]] static bool HasGyro();
    [[nodiscard]] engine::Camera* ArCamera() const { return m_arManager ? m_arManager->GetCamera() : nullptr; }

    // Each reports the choice, then opens its screen when the gate passes.
    void GoToLogin();
    // The visitor is 14 or older: a new registration starts.
    void GoToRegister();

private:
    std::unique_ptr<services::IARManager> m_arManager;
};

} // namespace account
