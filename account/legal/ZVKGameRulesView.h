#pragma once

#include <string_view>

#include "account/legal/ZVKGameRulesViewModel.h"
#include "account/legal/ZVKLegalTextView.h"
#include "engine/core/Component.h"

namespace account {

// The game rules ("GameRules"), from the profile settings.
class ZVKGameRulesView final
    : public engine::CopyableComponent<ZVKGameRulesView, ZVKLegalTextView<ZVKGameRulesViewModel>> {
public:
    [[nodiscard]] std::string_view GetFilename() const override { return "IDGameRulesFile"; }
};

} // namespace account
