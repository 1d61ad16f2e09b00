/*
 * Checks both sides before storing either, so a rejected size leaves the previous width and height
 * intact.
 */
#include "engine/render/RenderSurface.h"

#include <stdexcept>

namespace engine {

void RenderSurface::SetSize(int a_width, int a_height) {
    if (a_width < 1 || a_height < 1)
        throw std::invalid_argument("RenderSurface::SetSize: sides must be at least 1 pixel");
    s_width = a_width;
    s_height = a_height;
}

} // namespace engine
