/*
 * Checks the editable profile built from an authenticated player. It starts with only part of that
 * player's data, is changed through update calls, and supplies the record that is serialized as
 * the profile update.
 */
#include "backend/dto/player/ProfileData.h"

#include <gtest/gtest.h>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

// Sets genre and email as well, so that the tests can show they are not taken over.
AuthenticatedPlayer PlayerWithPicture() {
    return *engine::json::Deserialize<AuthenticatedPlayer>(
        R"({"birthday":631152000000,"uploadIdMain":"abc","uploadIdThumb":"abc-t","genre":"m","email":"x@y.z"})");
}

TEST(ProfileDataTest, StartsFromTheBirthdayAndPictureOfThePlayer) {
    const ProfileData profile(PlayerWithPicture());

    EXPECT_TRUE(profile.HasPicture());
    EXPECT_EQ(profile.ProfilePlayerData().Birthday(), 631152000000.0);
    EXPECT_EQ(profile.ProfilePlayerData().UploadIdThumb(), "abc-t");
    // The player has a genre and an email, yet both start empty here and stay so until an update
    // call sets them.
    EXPECT_EQ(profile.ProfilePlayerData().Genre(), "");
    EXPECT_EQ(profile.ProfilePlayerData().Email(), "");
}

TEST(ProfileDataTest, PimboAvatarClearsBothPictureIds) {
    ProfileData profile(PlayerWithPicture());

    profile.SetPimboAvatar();

    // With both ids empty the profile counts as having no picture.
    EXPECT_FALSE(profile.HasPicture());
    EXPECT_EQ(profile.ProfilePlayerData().UploadIdMain(), "");
    EXPECT_EQ(profile.ProfilePlayerData().UploadIdThumb(), "");
}

TEST(ProfileDataTest, CloneIsIndependentOfTheOriginal) {
    ProfileData profile(PlayerWithPicture());
    // The clone is taken before the updates. If the two shared their data, the changes below would
    // show up in it.
    const ProfileData clone = profile.Clone();

    profile.UpdateGenre("f");
    profile.UpdateEmail("new@example.org");
    profile.UpdateBirthday(1.0);

    EXPECT_EQ(clone.ProfilePlayerData().Genre(), "");
    EXPECT_EQ(clone.ProfilePlayerData().Email(), "");
    EXPECT_EQ(clone.ProfilePlayerData().Birthday(), 631152000000.0);
    EXPECT_EQ(profile.ProfilePlayerData().Genre(), "f");
}

TEST(ProfileDataTest, TheProfileUpdateAttributeHasTheFiveKeysInOrder) {
    ProfileData profile(PlayerWithPicture());
    profile.UpdateGenre("f");

    // Compares the serialized text, so key order and number format count too: the birthday is a
    // double and is written with a trailing .0. The email was never updated but is still sent, as
    // an empty string.
    EXPECT_EQ(engine::json::Serialize(profile.ProfilePlayerData()),
              R"({"birthday":631152000000.0,"genre":"f","email":"","uploadIdMain":"abc","uploadIdThumb":"abc-t"})");
}

} // namespace
} // namespace backend
