/*
 * Checks the preset game configurations: a test game and a tutorial with randomly drawn parts, and
 * a machine-gun game with fixed values. The tests look at most values through the JSON form, so
 * they also pin its keys and the way infinite times are written.
 */
#include "backend/dto/tapper/ZVKParticipationConfigurationDto.h"

#include <cstdint>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/math/Random.h"

namespace backend {
namespace {

engine::json::Json JsonOf(const ZVKParticipationConfigurationDto& a_configuration) {
    return engine::json::ToJson(a_configuration);
}

TEST(ZVKParticipationConfigurationDtoTest, TestGameDrawsItsRandomPartsWithinTheirRanges) {
    engine::Random random(7);
    // Sets keep only the distinct values drawn, so the checks after the loop prove both that
    // nothing falls outside the ranges and that each value inside them turns up.
    std::set<int> taps;
    std::set<double> seconds;
    // The number of draws far exceeds the nine and three possible values, so a missing one points
    // to a wrong range, and the fixed seed keeps the draws repeatable.
    for (int draw = 0; draw < 500; ++draw) {
        const engine::json::Json json = JsonOf(ZVKParticipationConfigurationDto::TestGame("t1", random));
        taps.insert(json.at("tapsToGuaranteedGoldenEgg").get<int>());
        seconds.insert(json.at("timeToGuaranteeGoldenEggMancos").get<double>());
    }

    // Both ends belong to the range: 3 and 11 taps, and 48 and 50 seconds, must be drawn.
    EXPECT_EQ(taps, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(seconds, (std::set<double>{48.0, 49.0, 50.0}));
}

TEST(ZVKParticipationConfigurationDtoTest, TestGameFixedValues) {
    engine::Random random(1);
    const ZVKParticipationConfigurationDto configuration = ZVKParticipationConfigurationDto::TestGame("t1", random);
    const engine::json::Json json = JsonOf(configuration);

    EXPECT_EQ(configuration.Duration(), 60.0f);
    EXPECT_EQ(json.at("marginDeathTime"), 90.0);
    EXPECT_EQ(json.at("goldenEggValue"), 15);
    EXPECT_EQ(json.at("silverEggValue"), 5);
    EXPECT_EQ(json.at("tapsToHideSmoke"), 30);
    EXPECT_EQ(json.at("tapsToTeleport"), 40);
    EXPECT_EQ(json.at("anguloXMax"), 60.0);
    // 250/9 has no exact binary form, so the value is read back as a float to be compared at the
    // precision it was computed in.
    EXPECT_EQ(json.at("minimumVariationX").get<float>(), 250.0f / 9.0f);
    EXPECT_EQ(json.at("minimumVariationY"), 25.0);
    EXPECT_EQ(json.at("tapsToRandomGolden"), 32);
}

TEST(ZVKParticipationConfigurationDtoTest, TutorialNeverGuaranteesByTimeNorHidesOrTeleports) {
    engine::Random random(3);
    const engine::json::Json json = JsonOf(ZVKParticipationConfigurationDto::Tutorial(random));

    // JSON has no number for infinity, so the time that never arrives is written as a text.
    EXPECT_EQ(json.at("timeToGuaranteeGoldenEggMancos"), "Infinity");
    EXPECT_EQ(json.at("tapsToHideSmoke"), 9999);
    EXPECT_EQ(json.at("tapsToTeleport"), 9999);
    // A single draw can only be checked against the bounds; they are the same 3 to 11 as in the
    // test game.
    EXPECT_GE(json.at("tapsToGuaranteedGoldenEgg").get<int>(), 3);
    EXPECT_LE(json.at("tapsToGuaranteedGoldenEgg").get<int>(), 11);
}

TEST(ZVKParticipationConfigurationDtoTest, MachineGunIsATwentySecondGameWithoutEggs) {
    const ZVKParticipationConfigurationDto configuration = ZVKParticipationConfigurationDto::MachineGun();
    const engine::json::Json json = JsonOf(configuration);

    EXPECT_EQ(configuration.Duration(), 20.0f);
    EXPECT_EQ(json.at("goldenEggValue"), 0);
    EXPECT_EQ(json.at("tapsToGuaranteedGoldenEgg"), 9999);
    // Two of the limits are the largest 32-bit integer, whereas the guaranteed egg uses 9999, so
    // the two kinds of large value must not be mixed up.
    EXPECT_EQ(json.at("tapsToTeleport"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(json.at("tapsToRandomGolden"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(json.at("marginDeathTime"), 0.0);
}

TEST(ZVKParticipationConfigurationDtoTest, TheJsonFormRoundTripsInfiniteTimes) {
    const ZVKParticipationConfigurationDto configuration = ZVKParticipationConfigurationDto::MachineGun();

    // Plain JSON numbers could not carry the infinite times, so this passes only if the reader
    // turns the text form back into infinity.
    EXPECT_EQ(engine::json::Deserialize<ZVKParticipationConfigurationDto>(engine::json::Serialize(configuration)),
              configuration);
}

} // namespace
} // namespace backend
