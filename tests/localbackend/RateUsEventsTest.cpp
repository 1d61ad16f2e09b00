/*
 * Checks when a player is shown the rate-the-app prompt, at the wallet and after a win, and how
 * the two answers to it change that. The harness's wall clock is moved by hand to step over the
 * waiting time.
 */
#include "localbackend/RateUsEvents.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/localbackend/EmbeddedBackendHarness.h"

namespace localbackend {
namespace {

// The LL suffix keeps the arithmetic in 64 bits: 30 days are 2,592,000,000 ms, more than a 32-bit
// int holds.
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

// The client's player gateway asks whether to show the rate-the-app prompt and gives the two answers.
class RateUsEventsTest : public testing::Test {
protected:
    void SetUp() override { m_harness.SignUp("anna"); }

    template <typename Call> std::optional<bool> Show(Call a_call) {
        return AskGateway<bool>(m_harness, m_failure, std::move(a_call));
    }
    std::optional<bool> ShowOnWalletBack() {
        return Show([&](auto a_success, auto a_failure) { Player().RateUsWalletBack(a_success, a_failure); });
    }
    std::optional<bool> ShowOnWon() {
        return Show([&](auto a_success, auto a_failure) { Player().RateUsWon(a_success, a_failure); });
    }
    // Sends an answer of the prompt and delivers it; the answer has no result.
    template <typename Call> void Answer(Call a_call) {
        bool answered = false;
        a_call([&answered] { answered = true; }, [this](const std::string& a_errors) { m_failure = a_errors; });
        m_harness.Dispatch();
        EXPECT_TRUE(answered) << m_failure;
    }

    backend::PlayerGateway& Player() { return m_harness.Run().Player(); }

    EmbeddedBackendHarness m_harness;
    std::string m_failure;
};

TEST_F(RateUsEventsTest, AWinnerIsAskedUntilRatingAndNotForThreeDaysAfterLater) {
    EXPECT_EQ(ShowOnWalletBack(), false) << "a player who never won is not asked";
    // Credited money is what makes anna count as a winner here; no game is played.
    ASSERT_TRUE(m_harness.Run().Backend().CreditMoney("anna", 500));
    EXPECT_EQ(ShowOnWalletBack(), true);
    EXPECT_EQ(ShowOnWon(), true);

    Answer([&](auto a_success, auto a_failure) { Player().RateUsLater(a_success, a_failure); });
    EXPECT_EQ(ShowOnWon(), false);
    // The wait ends exactly three days after the answer: at 259,199,999 ms the prompt is still
    // held back, one millisecond later it returns.
    m_harness.WallMs() += 3 * DAY_MS - 1;
    EXPECT_EQ(ShowOnWalletBack(), false);
    m_harness.WallMs() += 1;
    EXPECT_EQ(ShowOnWalletBack(), true);

    Answer([&](auto a_success, auto a_failure) { Player().RateUsYes(a_success, a_failure); });
    // Ten times the wait that follows a "later", to show that a "yes" does not run out in the same
    // way.
    m_harness.WallMs() += 30 * DAY_MS;
    EXPECT_EQ(ShowOnWalletBack(), false);
    EXPECT_EQ(ShowOnWon(), false);
}

} // namespace
} // namespace localbackend
