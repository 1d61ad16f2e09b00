/*
 * Checks the nickname table, then the names drawn from it. The set holds distinct initials, so 26
 * of them between A and Z are exactly the capital letters.
 */
#include "account/forms/RandomNameGenerator.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "account/forms/ZVKFormTextRules.h"
#include "engine/math/Random.h"

namespace account {
namespace {

TEST(RandomNameGeneratorTest, HasOneNicknamePerInitialLetter) {
    std::set<char> initials;
    for (const std::string_view nickname : RandomNameGenerator::NICKNAMES)
        initials.insert(nickname.front());
    EXPECT_EQ(initials.size(), 26U);
    EXPECT_EQ(*initials.begin(), 'A');
    EXPECT_EQ(*initials.rbegin(), 'Z');
}

TEST(RandomNameGeneratorTest, EveryNamePassesTheUserNameRuleWithTwoDigits) {
    // The fixed seed repeats the same 500 draws on each run, so a failing name can be reproduced.
    engine::Random random(7);
    for (int draw = 0; draw < 500; ++draw) {
        const std::string name = RandomNameGenerator::RandomName(random);
        EXPECT_EQ(ZVKFormTextRules::UserName(name), ZVKLocalRegistryValidation::Valid) << name;
        // Must stop the test here, since size() - 2 would wrap around for a shorter name.
        ASSERT_GE(name.size(), 2U);
        const std::string digits = name.substr(name.size() - 2);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digits[0])) &&
                    std::isdigit(static_cast<unsigned char>(digits[1])))
            << name;
        EXPECT_NE(digits, "99") << name;
    }
}

} // namespace
} // namespace account
