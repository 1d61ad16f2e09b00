#pragma once

#include "frame/itembackground/IItemBackgroundEffect.h"

namespace frame {

// The ten entrance effects of item backdrops. Each makes, in Start, one tween (or one sequence) per
// image of the backdrop: every motion is a from-tween, the image shown at once at the given value and
// tweened back to where its layout placed it. Nothing waits for another or reports completion.
//
//   SlideInSequencialItemBackgroundEffect().Start(backdrop);   // images slide in 0.12 s apart
//
// Main thread only.

// Every image slides in from outside its nearest edge, 0.2 s.
class SlideInItemBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// As SlideIn, in random order, each 0.12 s after the one before.
class SlideInSequencialItemBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// The images appear one by one, every 0.15 s from 0.03 s, each with a punch of its scale times the
// intensity.
class PopUpBackgroundEffect final : public IItemBackgroundEffect {
public:
    explicit PopUpBackgroundEffect(float a_intensity) : m_intensity(a_intensity) {}
    void Start(ItemBackground& a_itemBackground) override;

private:
    float m_intensity{};
};

// Every GyroDir marker turns from its original rotation to its own, 0.5 s.
class RotateInBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// Every image flies in from its anchored side while spinning two whole turns, 0.6 s.
class SpinInBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// A rocket (the direct child "firework") rises from below the backdrop, then the other images burst
// from where it stopped.
class FireworkBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// In random order, 0.12 s apart, each image fades and fills in, 0.45 s.
class JewellBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// Every image shakes around its place, 0.45 s.
class ShakeBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// The images blow in and fade in from the top-right corner towards the bottom-left, 0.4 s each, the
// far corner starting 1 s after the near one.
class WindFadeInBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

// Every image slides in sideways for 0.6 s, flipping upside down and back every 0.1 s meanwhile.
class ZigZagBackgroundEffect final : public IItemBackgroundEffect {
public:
    void Start(ItemBackground& a_itemBackground) override;
};

} // namespace frame
