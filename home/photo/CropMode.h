#pragma once

namespace home {

// What a crop frames; each mode has its own settings in the crop template.
enum class CropMode : int { ProfilePicture = 0 };

} // namespace home
