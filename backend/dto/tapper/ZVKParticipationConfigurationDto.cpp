/*
 * Builds the three tuning presets through one constructor that takes every value by position.
 * Rules a preset does without get a threshold too large to reach instead of a separate off switch.
 * TestGame and Tutorial draw from the caller's generator, while MachineGun is fixed.
 */
#include "backend/dto/tapper/ZVKParticipationConfigurationDto.h"

#include <limits>

#include "engine/math/Random.h"

namespace backend {
namespace {

// Every finite time compares as less than infinity, so a time limit set to this is not reached.
constexpr float Never = std::numeric_limits<float>::infinity();
// The largest int: compare against it, but do not add to it, as that would overflow.
constexpr int Unreachable = std::numeric_limits<int>::max();
// 9999 taps is out of reach in a one-minute game, so these rules are off in practice.
constexpr int OutOfReach = 9999;
// About 27.78; the float literals matter, as 250 / 9 in integers would give 27.
constexpr float MinimumVariationX = 250.0f / 9.0f;

// Uniform over 3 to 11 taps, both included.
int TapsToGuaranteedGoldenEgg(engine::Random& a_random) {
    // The upper argument is left out of the draw, so 12 here means at most 11.
    return a_random.Range(3, 12);
}

} // namespace

// The initialisers follow the members' order, not the parameters': a_marginDeathTime is the
// twelfth parameter but sets the second member.
ZVKParticipationConfigurationDto::ZVKParticipationConfigurationDto(
    float a_duration, int a_goldenEggValue, int a_silverEggValue, int a_tapsToGuaranteedGoldenEgg,
    float a_timeToGuaranteeGoldenEggMancos, int a_tapsToHideSmoke, int a_tapsToTeleport, float a_anguloXMax,
    float a_anguloYMax, float a_minimumVariationX, float a_minimumVariationY, float a_marginDeathTime,
    int a_tapsToRandomGolden)
    : m_duration(a_duration), m_marginDeathTime(a_marginDeathTime), m_goldenEggValue(a_goldenEggValue),
      m_silverEggValue(a_silverEggValue), m_tapsToGuaranteedGoldenEgg(a_tapsToGuaranteedGoldenEgg),
      m_timeToGuaranteeGoldenEggMancos(a_timeToGuaranteeGoldenEggMancos), m_tapsToHideSmoke(a_tapsToHideSmoke),
      m_tapsToTeleport(a_tapsToTeleport), m_anguloXMax(a_anguloXMax), m_anguloYMax(a_anguloYMax),
      m_minimumVariationX(a_minimumVariationX), m_minimumVariationY(a_minimumVariationY),
      m_tapsToRandomGolden(a_tapsToRandomGolden) {}

ZVKParticipationConfigurationDto ZVKParticipationConfigurationDto::TestGame(std::string_view,
                                                                            engine::Random& a_random) {
    // Drawn in statements of their own because C++ does not fix the order in which a call's
    // arguments are evaluated; this way the taps are always drawn before the seconds.
    const int tapsToGolden = TapsToGuaranteedGoldenEgg(a_random);
    // Range gives 0, 1 or 2 here, so the result is 48, 49 or 50 whole seconds.
    const float secondsToGolden = 48.0f + static_cast<float>(a_random.Range(0, 3));
    return ZVKParticipationConfigurationDto(60.0f, 15, 5, tapsToGolden, secondsToGolden, 30, 40, 60.0f, 60.0f,
                                            MinimumVariationX, 25.0f, 90.0f, 32);
}

ZVKParticipationConfigurationDto ZVKParticipationConfigurationDto::Tutorial(engine::Random& a_random) {
    return ZVKParticipationConfigurationDto(60.0f, 15, 5, TapsToGuaranteedGoldenEgg(a_random), Never, OutOfReach,
                                            OutOfReach, 60.0f, 60.0f, MinimumVariationX, 25.0f, 90.0f, 32);
}

ZVKParticipationConfigurationDto ZVKParticipationConfigurationDto::MachineGun() {
    // Both egg values, the angles and the variations are zero, and the game lasts 20 seconds
    // instead of 60.
    return ZVKParticipationConfigurationDto(20.0f, 0, 0, OutOfReach, Never, Unreachable, Unreachable, 0.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, Unreachable);
}

} // namespace backend
