/*
 * Sets the fitter's ratio once from the image's texture, or logs a warning and changes nothing
 * when a piece is missing.
 */
#include "frame/graphics/AutomatedRatioFitter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

namespace frame {

void AutomatedRatioFitter::OnFirstRun() {
    auto* fitter = Object().GetComponent<engine::ui::AspectRatioFitter>();
    const auto* image = Object().GetComponent<engine::ui::Image>();
    if (fitter == nullptr || image == nullptr || !image->GetSprite()) {
        engine::Log::Warning("AutomatedRatioFitter: '" + Object().Name() +
                             "' needs an aspect-ratio fitter and an image with a sprite; the ratio is left as it is");
        return;
    }
    // The size is the whole texture's, not the sprite's rectangle. Both sides become floats before
    // dividing: 1920 by 1080 gives about 1.78, where whole-number division would give 1.
    const engine::Texture2D& texture = *image->GetSprite()->Texture();
    fitter->SetAspectRatio(static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()));
}

} // namespace frame
