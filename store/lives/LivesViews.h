#pragma once

#include <string_view>

namespace store {

// The lives panel's own pictures, plain squares served under this folder: the page markers "PageHole" and
// "PageFill", the pay-mode looks "Selected" and "Unselected", "CanContinue" and "CanNotContinue", the packs
// "Pack1" to "Pack3", and the details icons "NoLives" and "SomeLives".
inline constexpr std::string_view LIVES_SPRITE_FOLDER{"Sprites/Lives/"};

// Registers the lives panel, its details panel and its purchase dialog as components that templates may
// name, and serves their pictures. Later calls change nothing.
void RegisterLivesViews();

} // namespace store
