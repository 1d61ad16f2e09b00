#pragma once

namespace frame {

// The entrance effect of an item backdrop, chosen in its template.
enum class ItemBackgroundType {
    None = 0,
    SlideIn = 1,
    SlideInSequencial = 2,
    PopUp = 3,
    RotateIn = 4,
    SpinIn = 5,
    Firework = 6,
    Jewell = 7,
    Shake = 8,
    WindFadeIn = 9,
    ZigZag = 10,
};

} // namespace frame
