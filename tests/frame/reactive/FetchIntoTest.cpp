/*
 * Checks the two callbacks given to a fetch: one writes the answer into a property while the
 * owner's lifetime lasts, the other logs a failure with the owner's name, the thing asked for and
 * the reason.
 */
#include "frame/reactive/FetchInto.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace frame {
namespace {

struct Profile {
    std::string m_name;
};

TEST(FetchIntoTest, AnAnswerFillsThePropertyOnlyWhileItsOwnerLives) {
    engine::Lifetime owner;
    ZVKReactiveProperty<std::optional<Profile>> profile;
    auto fill = FetchInto::Property(owner, profile);

    fill(Profile{"Ada"});
    ASSERT_TRUE(profile.Value().has_value());
    EXPECT_EQ(profile.Value()->m_name, "Ada");

    owner.End();
    // The same callable is used after the end: it may still be called, but it leaves "Ada" in
    // place.
    fill(Profile{"late"});
    EXPECT_EQ(profile.Value()->m_name, "Ada");
}

TEST(FetchIntoTest, AFailureIsLoggedUnderItsOwnerAndWhatWasAskedFor) {
    engine::LogCapture errors;
    FetchInto::LogFailure("HomeModel", "the profile")("timeout");
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "HomeModel: the profile could not be fetched: timeout"));
}

} // namespace
} // namespace frame
