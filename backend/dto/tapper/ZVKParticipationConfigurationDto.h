/*
 * Holds the numbers that tune one participation and ties each to a JSON key. A caller normally
 * starts from a preset and may then change the duration, the one value with a setter. The object
 * keeps no link to the generator that a preset drew from, so copies stay equal until one of them
 * is changed.
 */
#pragma once

#include <string_view>

#include "engine/json/FieldList.h"

namespace engine {
// A forward declaration is enough, as the presets take the generator by reference; the source file
// includes the full type.
class Random;
}

namespace backend {

// The tuning of a tap-game participation, with the three presets the games use.
class ZVKParticipationConfigurationDto {
public:
    // Gives zero for every value, which matches none of the presets: even the duration is 0.
    ZVKParticipationConfigurationDto() = default;
    // Int and float arguments convert into each other silently, so a misplaced one can compile.
    // Note that a_marginDeathTime comes next to last.
    ZVKParticipationConfigurationDto(float a_duration, int a_goldenEggValue, int a_silverEggValue,
                                     int a_tapsToGuaranteedGoldenEgg, float a_timeToGuaranteeGoldenEggMancos,
                                     int a_tapsToHideSmoke, int a_tapsToTeleport, float a_anguloXMax,
                                     float a_anguloYMax, float a_minimumVariationX, float a_minimumVariationY,
                                     float a_marginDeathTime, int a_tapsToRandomGolden);

    // Presets. The random parts draw from a_random: the taps to a guaranteed golden egg uniformly from 3 to
    // 11, and in TestGame the seconds to it from 48 to 50. The tournament id does not change the preset.
    [[nodiscard]] static ZVKParticipationConfigurationDto TestGame(std::string_view a_tapperId,
                                                                   engine::Random& a_random);
    // Calls the generator once, where TestGame calls it twice, so the two leave a shared generator
    // at different points.
    [[nodiscard]] static ZVKParticipationConfigurationDto Tutorial(engine::Random& a_random);
    // Needs no generator: each call returns an equal configuration.
    [[nodiscard]] static ZVKParticipationConfigurationDto MachineGun();

    // Fields
    [[nodiscard]] float Duration() const { return m_duration; }
    // Changes the length alone, without a range check or any scaling of the other times. A
    // TestGame cut from 60 to 30 seconds keeps its golden egg time of 48 to 50, which then lies
    // past the end.
    void SetDuration(float a_duration) { m_duration = a_duration; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ZVKParticipationConfigurationDto;
        return engine::json::FieldList(
            Field("duration", &Self::m_duration), Field("marginDeathTime", &Self::m_marginDeathTime),
            Field("goldenEggValue", &Self::m_goldenEggValue), Field("silverEggValue", &Self::m_silverEggValue),
            Field("tapsToGuaranteedGoldenEgg", &Self::m_tapsToGuaranteedGoldenEgg),
            Field("timeToGuaranteeGoldenEggMancos", &Self::m_timeToGuaranteeGoldenEggMancos),
            Field("tapsToHideSmoke", &Self::m_tapsToHideSmoke), Field("tapsToTeleport", &Self::m_tapsToTeleport),
            Field("anguloXMax", &Self::m_anguloXMax), Field("anguloYMax", &Self::m_anguloYMax),
            Field("minimumVariationX", &Self::m_minimumVariationX),
            Field("minimumVariationY", &Self::m_minimumVariationY),
            Field("tapsToRandomGolden", &Self::m_tapsToRandomGolden));
    }
    // Compares floats exactly. Infinity equals itself, so two Tutorial results are equal when they
    // drew the same number of taps.
    bool operator==(const ZVKParticipationConfigurationDto&) const = default;

private:
    float m_duration{};
    float m_marginDeathTime{};
    int m_goldenEggValue{};
    int m_silverEggValue{};
    int m_tapsToGuaranteedGoldenEgg{};
    // In seconds; infinity in Tutorial and MachineGun, so code that reads it must cope with a
    // value that is not finite.
    float m_timeToGuaranteeGoldenEggMancos{};
    // Tutorial switches this and the teleport threshold off with 9999, MachineGun with the largest
    // int, so no single value marks "off".
    int m_tapsToHideSmoke{};
    int m_tapsToTeleport{};
    float m_anguloXMax{};
    float m_anguloYMax{};
    float m_minimumVariationX{};
    float m_minimumVariationY{};
    int m_tapsToRandomGolden{};
};

} // namespace backend
