#pragma once

#include <string_view>

#include "account/legal/ZVKPPandTOSViewModel.h"
#include "account/legal/ZVKLegalTextView.h"
#include "engine/core/Component.h"

namespace account {

// The terms of use ("TermsOfService"), from the profile settings or the registration's terms step.
class ZVKTermsOfServiceView final
    : public engine::CopyableComponent<ZVKTermsOfServiceView, ZVKLegalTextView<ZVKPPandTOSViewModel>> {
public:
    [[nodiscard]] std::string_view GetFilename() const override { return "IDTermsOfUseFile"; }
};

} // namespace account
