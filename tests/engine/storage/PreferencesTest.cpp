/*
 * Checks the static Preferences front, which passes its calls to whichever PreferenceStore is
 * currently installed. The installed store is state shared by the whole process, so each test must
 * end with none installed, through a scoped Installation, Uninstall or the store's own
 * destruction. The tests write through one side and read through the other to show which store
 * received the call.
 */
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // Each name gets its own folder under the root, so two stores made in one test share no
    // entries. The pointer lets a test destroy its store early.
    [[nodiscard]] std::unique_ptr<PreferenceStore> MakeStore(const std::string& a_name) const {
        return std::make_unique<PreferenceStore>(m_root.Path() / a_name);
    }

    tests::TemporaryFolder m_root;
};

TEST_F(PreferencesTest, WithoutAnInstalledStoreEveryAccessorThrowsAClearError) {
    // An assertion, because a store left installed by another test would make the checks below
    // meaningless.
    ASSERT_FALSE(Preferences::IsInstalled());
    EXPECT_THROW(Preferences::SetString("k", "v"), std::logic_error);
    EXPECT_THROW(Preferences::Save(), std::logic_error);
    try {
        static_cast<void>(Preferences::GetString("k"));
        // Reached only if GetString returned instead of throwing. The try block is used here
        // because the message matters as well as the type.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no preference store is installed"), std::string::npos);
    }
}

TEST_F(PreferencesTest, AccessorsForwardToTheInstalledStore) {
    const auto store = MakeStore("one");
    // Declared after the store, so it is destroyed first and takes the store out while it still
    // exists.
    const Preferences::Installation installed(*store);

    Preferences::SetString("InfoStoreWatched", "true");
    Preferences::SetInt("hints", 4);
    Preferences::SetFloat("volume", 0.5f);
    Preferences::Save();

    // Read from the store itself, which shows that the write went through and was not kept in the
    // static front.
    EXPECT_EQ(store->GetString("InfoStoreWatched"), "true");
    EXPECT_EQ(Preferences::GetInt("hints"), 4);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("absent", "d"), "d");
    Preferences::DeleteKey("hints");
    EXPECT_FALSE(Preferences::HasKey("hints"));
    Preferences::DeleteAll();
    EXPECT_FALSE(store->HasKey("InfoStoreWatched"));
}

TEST_F(PreferencesTest, NestedInstallationRestoresTheOuterStore) {
    const auto outer = MakeStore("outer");
    const auto inner = MakeStore("inner");
    const Preferences::Installation outerInstalled(*outer);
    {
        const Preferences::Installation innerInstalled(*inner);
        Preferences::SetInt("which", 2);
    }
    // The inner guard has ended, so this write must reach the outer store again. The same key with
    // 2 in one store and 1 in the other reveals a write to the wrong place.
    Preferences::SetInt("which", 1);

    EXPECT_EQ(inner->GetInt("which"), 2);
    EXPECT_EQ(outer->GetInt("which"), 1);
}

TEST_F(PreferencesTest, AStoreDestroyedWhileInstalledUninstallsItself) {
    auto store = MakeStore("gone");
    // Installed without a guard, so only the store's destructor can clear the registration. Were
    // it to stay, HasKey below would use a destroyed object.
    Preferences::Install(*store);
    store.reset();

    EXPECT_FALSE(Preferences::IsInstalled());
    EXPECT_THROW(static_cast<void>(Preferences::HasKey("k")), std::logic_error);
}

TEST_F(PreferencesTest, UninstallLeavesNoStore) {
    const auto store = MakeStore("plain");
    Preferences::Install(*store);
    Preferences::Uninstall();
    EXPECT_FALSE(Preferences::IsInstalled());
    // Uninstalling ends only the registration; the store still belongs to the test and keeps
    // working.
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
}

} // namespace
} // namespace engine
