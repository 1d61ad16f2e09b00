/*
 * Checks how a power-up id becomes an object and how four of them fill the slots of a group. The
 * translator makes a new power-up for a known id, returns null for None and throws for an id
 * outside its table. The group builds on that from ids, from ready objects or from a server
 * selection, and turns an unknown id into an empty slot with a warning, so that one bad entry does
 * not cost the player the rest. Most group tests compare slots through Ids, which writes an empty
 * slot as 0.
 */
#include "tapgame/powerups/PowerUpGroup.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "engine/core/Log.h"
#include "tapgame/powerups/CooldownPowerUp.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/PowerUpTranslator.h"

namespace tapgame {
namespace {

struct KindCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique in the table and
    // free of spaces and punctuation.
    const char* m_name;
    PowerUps m_id;
    // Written out as a literal next to the enumerator, so that renumbering the enum fails here
    // rather than silently changing which power-up a stored id means.
    int m_number;
    PowerUpType m_type;
    float m_cooldownTime; // 0 for the kinds that do not recharge
};

class PowerUpTranslatorTest : public testing::TestWithParam<KindCase> {};

TEST_P(PowerUpTranslatorTest, MakesANewReadyPowerUpOfTheIdsKind) {
    const KindCase& row = GetParam();
    EXPECT_EQ(static_cast<int>(row.m_id), row.m_number) << "the id is the store sub-category";
    const std::shared_ptr<IPowerUp> powerUp = PowerUpTranslator::Translator(row.m_id);
    ASSERT_NE(powerUp, nullptr);
    EXPECT_EQ(powerUp->WhatPowerUp(), row.m_id);
    EXPECT_EQ(powerUp->Type(), row.m_type);
    EXPECT_EQ(powerUp->GetCooldown().Value(), 1.0f);
    EXPECT_FALSE(powerUp->SetLocked().Value());
    // Kinds that are not a CooldownPowerUp give a null cast and are read as 0, which lets one
    // table column serve both sorts.
    const auto* cooldown = dynamic_cast<const CooldownPowerUp*>(powerUp.get());
    EXPECT_EQ(cooldown != nullptr ? cooldown->CooldownTime() : 0.0f, row.m_cooldownTime);
    // The first object is still held here, so the second cannot reuse its address and the pointers
    // differ only if there really are two objects.
    EXPECT_NE(PowerUpTranslator::Translator(row.m_id), powerUp) << "every call makes a new one";
}

INSTANTIATE_TEST_SUITE_P(Table, PowerUpTranslatorTest,
                         testing::Values(KindCase{"Bazooka", PowerUps::PowerUpBazooka, 1, PowerUpType::Weapon, 0.0f},
                                         KindCase{"Sword", PowerUps::PowerUpSword, 2, PowerUpType::Weapon, 0.0f},
                                         KindCase{"Nuke", PowerUps::PowerUpNuke, 3, PowerUpType::SingleUse, 0.0f},
                                         KindCase{"Samurai", PowerUps::PowerUpSamurai, 4, PowerUpType::Cooldown, 47.5f},
                                         KindCase{"Dance", PowerUps::PowerUpDance, 5, PowerUpType::SingleUse, 0.0f},
                                         KindCase{"FrozenTime", PowerUps::PowerUpFrozenTime, 6, PowerUpType::Cooldown,
                                                  28.75f},
                                         KindCase{"Mines", PowerUps::PowerUpMines, 7, PowerUpType::Cooldown, 12.0f},
                                         KindCase{"Boomerang", PowerUps::Boomerang, 8, PowerUpType::Cooldown, 3.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PowerUpTranslatorRangeTest, NoneIsAnEmptySlotAndAnIdOutsideTheTableIsOutOfRange) {
    EXPECT_EQ(PowerUpTranslator::Translator(PowerUps::None), nullptr);
    // The nearest ids beyond either end of the table, whose largest is 8 and whose empty value
    // None is 0.
    for (const int id : {9, -1}) {
        try {
            (void)PowerUpTranslator::Translator(static_cast<PowerUps>(id));
            // Reached only when the call above did not throw. The loop then goes on, so both ids
            // are reported in one run.
            ADD_FAILURE() << "id " << id << " was translated";
        } catch (const std::out_of_range& a_error) {
            // The message has to name the offending argument, not merely be of the right type.
            EXPECT_NE(std::string(a_error.what()).find("a_powerUp"), std::string::npos) << a_error.what();
        }
    }
}

// The slots' ids in order, 0 for an empty slot.
std::vector<int> Ids(const PowerUpGroup& a_group) {
    std::vector<int> ids;
    for (const std::shared_ptr<IPowerUp>& powerUp : a_group)
        ids.push_back(powerUp ? static_cast<int>(powerUp->WhatPowerUp()) : 0);
    return ids;
}

TEST(PowerUpGroupTest, TranslatesFourIdsInSlotOrderAndGivesTheSameIdTwoIndependentObjects) {
    // Mines stands in slots 0 and 3, and an empty slot sits between filled ones, so both a shared
    // object and a shifted order would show.
    const PowerUpGroup group(PowerUps::PowerUpMines, PowerUps::PowerUpSword, PowerUps::None, PowerUps::PowerUpMines);
    EXPECT_EQ(Ids(group), (std::vector<int>{7, 2, 0, 7}));
    EXPECT_EQ(group.PowerUp2(), nullptr);
    ASSERT_NE(group.PowerUp0(), group.PowerUp3());
    // Using one of the twins drops its cooldown to 0 while the other stays at 1, the ready value.
    // No game is needed for this.
    group.PowerUp0()->Activate();
    EXPECT_EQ(group.PowerUp0()->GetCooldown().Value(), 0.0f);
    EXPECT_EQ(group.PowerUp3()->GetCooldown().Value(), 1.0f) << "each has its own cooldown";

    const PowerUpGroup copy = group;
    // Compares pointers: copying the group copies the shared pointers, so using a power-up through
    // one copy shows in the other.
    EXPECT_EQ(copy.PowerUp1(), group.PowerUp1()) << "a copy shares the power-ups";
    EXPECT_EQ(Ids(PowerUpGroup()), (std::vector<int>{0, 0, 0, 0}));
    // Slots run from 0 to 3, so 4 is the first index out of range.
    EXPECT_THROW((void)group.Slot(4), std::out_of_range);
}

TEST(PowerUpGroupTest, HoldsTheObjectsItIsGiven) {
    // Made outside the group, so the pointer comparison proves that the group keeps the given
    // object and does not translate its id anew.
    const std::shared_ptr<IPowerUp> nuke = PowerUpTranslator::Translator(PowerUps::PowerUpNuke);
    const PowerUpGroup group(nullptr, nuke, nullptr, nullptr);
    EXPECT_EQ(group.PowerUp1(), nuke);
    EXPECT_EQ(Ids(group), (std::vector<int>{0, 3, 0, 0}));
}

backend::TournamentPowerUp Owned(int a_subcategoryId) {
    // Only the second argument varies, as it is the id the group reads. The others are fixed
    // fillers for these tests.
    return backend::TournamentPowerUp(2, a_subcategoryId, 1, 3);
}

TEST(PowerUpGroupTest, ReadsExactlyTheFirstFourEntriesOfTheSetUpsSelection) {
    // Five entries for four slots: the fifth, id 1, must not appear, and the missing second one
    // must leave slot 1 empty without moving the rest.
    const std::vector<std::optional<backend::TournamentPowerUp>> selection{Owned(4), std::nullopt, Owned(8), Owned(5),
                                                                           Owned(1)};
    EXPECT_EQ(Ids(PowerUpGroup(selection)), (std::vector<int>{4, 0, 8, 5}));

    // A short selection is an error and is not padded with empty slots. That differs from an entry
    // that is present but holds no value.
    const std::array<std::optional<backend::TournamentPowerUp>, 3> tooShort{Owned(4), Owned(8), Owned(5)};
    EXPECT_THROW((void)PowerUpGroup(tooShort), std::out_of_range);
}

TEST(PowerUpGroupTest, APowerUpTheGameDoesNotKnowIsLeftOutWithAWarningAndTheRestIsBuilt) {
    // Has to exist before the groups are built, since the warnings are logged while they are
    // constructed.
    engine::LogCapture log;
    const std::vector<std::optional<backend::TournamentPowerUp>> selection{Owned(6), Owned(9), Owned(3), std::nullopt};
    const PowerUpGroup fromServer(selection);
    EXPECT_EQ(Ids(fromServer), (std::vector<int>{6, 0, 3, 0}));
    const PowerUpGroup fromIds(static_cast<PowerUps>(12), PowerUps::PowerUpNuke, PowerUps::None, PowerUps::None);
    EXPECT_EQ(Ids(fromIds), (std::vector<int>{0, 3, 0, 0}));

    // One warning for each unknown id, 9 and 12, and none for the slots left empty on purpose.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].m_level, engine::LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].m_text.find("power-up id 9 in slot 1"), std::string::npos) << log.Entries()[0].m_text;
    EXPECT_NE(log.Entries()[1].m_text.find("power-up id 12 in slot 0"), std::string::npos) << log.Entries()[1].m_text;
}

} // namespace
} // namespace tapgame
