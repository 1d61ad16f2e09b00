#pragma once

#include "frame/mvvm/ZVKViewPartModel.h"

namespace account {

// The age question holds nothing: its answers are wired by the welcome screen and by the part itself.
class PreRegisterAgeValidationViewpartModel final : public frame::ZVKViewPartModel {};

} // namespace account
