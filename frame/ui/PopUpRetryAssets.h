#pragma once

#include <string_view>

namespace frame {

// The retry pop-up's own icons and invitation clip, served to its template by asset path: plain
// coloured squares, one colour per icon, and a short clip named after the sound.
//
//   PopUpRetryAssets::Install();            // before the pop-up's template is read
//   auto icon = engine::AssetResolver::Resolve<engine::Sprite>("Sprites/PopUpRetry/Retrail");
//
// Installed once for the process, with one instance per path, so a template copy and a test see the
// same asset. Main thread only.
class PopUpRetryAssets {
public:
    static constexpr std::string_view SPRITE_FOLDER{"Sprites/PopUpRetry/"};
    static constexpr std::string_view INVITATION_CLIP{"Audio/PopUpRetry/Invitation"};

    PopUpRetryAssets() = delete;

    // Plugs the sources into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace frame
