#pragma once

#include <string_view>

#include "account/legal/ZVKPPandTOSViewModel.h"
#include "account/legal/ZVKLegalTextView.h"
#include "engine/core/Component.h"

namespace account {

// The privacy policy ("PrivacyPolicy"), from the profile settings or the registration's terms step.
class ZVKPrivacyPolicyView final
    : public engine::CopyableComponent<ZVKPrivacyPolicyView, ZVKLegalTextView<ZVKPPandTOSViewModel>> {
public:
    [[nodiscard]] std::string_view GetFilename() const override { return "IDPrivacyPolicyFile"; }
};

} // namespace account
