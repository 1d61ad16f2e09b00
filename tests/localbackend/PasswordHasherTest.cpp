/*
 * Checks that a stored password text verifies its own password and nothing else, and that damaged
 * texts verify nothing. The stored text carries its scheme, iteration count, salt and hash, so a
 * hasher can check texts made with another count, up to its own upper bound. The table of damaged
 * rows is built by hashing once and then swapping one part of the good text at a time.
 */
#include "localbackend/PasswordHasher.h"

#include <stdexcept>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

const PasswordHasher s_hasher(1000, 100000);

TEST(PasswordHasherTest, HashVerifiesItsPasswordOnly) {
    const std::string stored = s_hasher.Hash("s3cret");
    EXPECT_TRUE(s_hasher.Verify("s3cret", stored));
    EXPECT_FALSE(s_hasher.Verify("s3cre", stored));
    EXPECT_FALSE(s_hasher.Verify("", stored));
}

TEST(PasswordHasherTest, StoredTextHoldsNoPasswordAndEverySaltDiffers) {
    const std::string first = s_hasher.Hash("s3cret");
    const std::string second = s_hasher.Hash("s3cret");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("s3cret"), std::string::npos);
    // rfind from position 0 tests for a prefix. Replaced relies on this order of parts, split by
    // dollar signs.
    EXPECT_EQ(first.rfind("pbkdf2-sha256$1000$", 0), 0U);
}

TEST(PasswordHasherTest, KeepsVerifyingHashesOfAnotherIterationCount) {
    // The check has to use the 10 iterations named in the stored text; hashing with this hasher's
    // 1000 would not match.
    const std::string older = PasswordHasher(10, 100000).Hash("s3cret");
    EXPECT_TRUE(s_hasher.Verify("s3cret", older));
}

TEST(PasswordHasherTest, RefusesIterationCountsOutOfRange) {
    EXPECT_THROW(PasswordHasher(0, 1000), std::invalid_argument);
    // A count may not exceed the bound given beside it, and the next line shows that the bound has
    // a ceiling of its own.
    EXPECT_THROW(PasswordHasher(2000, 1000), std::invalid_argument);
    EXPECT_THROW(PasswordHasher(1000, 10'000'001), std::invalid_argument);
}

TEST(PasswordHasherTest, AStoredCountAboveTheBoundIsRefusedEvenWhenTheHashMatches) {
    const std::string stored = PasswordHasher(2000, 2000).Hash("s3cret");
    // The bound is inclusive: 2000 iterations pass under a bound of 2000 and fail under 1999,
    // although the password is right both times.
    EXPECT_TRUE(PasswordHasher(1000, 2000).Verify("s3cret", stored));
    EXPECT_FALSE(PasswordHasher(1000, 1999).Verify("s3cret", stored));
}

struct DamagedCase {
    std::string_view m_name;
    std::string m_stored;
};

// Rows print as their names in test output.
void PrintTo(const DamagedCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class PasswordHasherDamagedTest : public testing::TestWithParam<DamagedCase> {};

// An account whose password was never set has an empty stored text: nothing may verify against it.
TEST_P(PasswordHasherDamagedTest, VerifiesNothing) {
    EXPECT_FALSE(s_hasher.Verify("", GetParam().m_stored));
    EXPECT_FALSE(s_hasher.Verify("s3cret", GetParam().m_stored));
}

// Swaps one part of a text split by dollar signs, counted from 0: part 1 of "a$b$c" runs from 2 to
// 3. The last part has no sign after it, so it ends at the text's end. The part must exist,
// because a failed find plus 1 wraps to 0.
std::string Replaced(std::string a_text, std::size_t a_part, std::string_view a_with) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < a_part; ++i)
        begin = a_text.find('$', begin) + 1;
    const std::size_t end = a_text.find('$', begin);
    return a_text.replace(begin, (end == std::string::npos ? a_text.size() : end) - begin, a_with);
}

// Has to stay below s_hasher, since objects in one source file are initialised in the order they
// are defined.
const std::string s_good = s_hasher.Hash("s3cret");

// Each row spoils one thing, so a refusal points at one check. 100001 is one above s_hasher's
// bound, and the 64 letters have the length of a SHA-256 hash in hex, which leaves only the
// characters wrong.
INSTANTIATE_TEST_SUITE_P(Table, PasswordHasherDamagedTest,
                         testing::Values(DamagedCase{"Empty", ""},
                                         DamagedCase{"OtherScheme", Replaced(s_good, 0, "md5")},
                                         DamagedCase{"ZeroIterations", Replaced(s_good, 1, "0")},
                                         DamagedCase{"HugeIterations", Replaced(s_good, 1, "999999999")},
                                         DamagedCase{"AboveTheBound", Replaced(s_good, 1, "100001")},
                                         DamagedCase{"TextIterations", Replaced(s_good, 1, "many")},
                                         DamagedCase{"OddSalt", Replaced(s_good, 2, "abc")},
                                         DamagedCase{"ShortHash", Replaced(s_good, 3, "abcd")},
                                         DamagedCase{"NotHex", Replaced(s_good, 3, std::string(64, 'z'))},
                                         DamagedCase{"MissingPart", s_good.substr(0, s_good.rfind('$'))}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace localbackend
