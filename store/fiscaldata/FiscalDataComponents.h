#pragma once

#include <string_view>

namespace store {

// The fiscal-data form's components as templates may name them (the screen, its text and photo fields,
// its step panels and its summary), with the pictures of its photo fields and progress bar served under
// FISCAL_DATA_SPRITE_FOLDER.
inline constexpr std::string_view FISCAL_DATA_SPRITE_FOLDER{"Sprites/FiscalData/"};

void RegisterFiscalDataComponents();

} // namespace store
