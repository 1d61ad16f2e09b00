#pragma once

namespace frame {

// Where the privacy-policy and terms screens were opened from: the profile or a registration step.
enum class ZVKPrivacyPolicyAndTermsComingFrom : int {
    Profile = 0,
    Register = 1,
};

} // namespace frame
