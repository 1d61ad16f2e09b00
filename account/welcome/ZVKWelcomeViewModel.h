#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"

namespace account {

class ZVKWelcomeViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKWelcomeViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)) {}

private:
    std::unique_ptr<services::IARManager> m_arManager;
};

} // namespace account
