#pragma once

#include "account/legal/ZVKLegalTextViewModel.h"

namespace account {

// The game rules, read from the profile settings, to which back returns.
class ZVKGameRulesViewModel final : public ZVKLegalTextViewModel {
public:
    using ZVKLegalTextViewModel::ZVKLegalTextViewModel;

    void GoBack() override;
};

} // namespace account
