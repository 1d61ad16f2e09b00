/*
 * Checks how a typed record is stored as compact JSON text under a string key in the preferences
 * store and read back again. Badge and Reminder supply the record shapes: their Fields() lists
 * name the members to convert, and their defaulted equality lets whole records be compared at
 * once. Tests reach the same store both through ComplexLocalStorage and through
 * engine::Preferences, so they can inspect saved text or plant text of an older or broken form.
 * Flushing is observed by searching the store's main file for a distinctive text.
 */
#include "frame/storage/ComplexLocalStorage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/FieldList.h"
#include "engine/json/JsonError.h"
#include "engine/storage/Preferences.h"
#include "tests/support/InstalledPreferences.h"

namespace frame {
namespace {

struct Badge {
    int m_level{};
    std::string m_label;

    // Members appear in the saved text in the order listed here, so level precedes label in the
    // JSON the first test compares.
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("level", &Badge::m_level),
                                       engine::json::Field("label", &Badge::m_label));
    }
    bool operator==(const Badge&) const = default;
};

// A stored record whose parameterless form is not all zero, as some of the game's records are.
struct Reminder {
    std::string m_title;
    // The non-zero default lets a test tell a member that was left alone (3) from one that was
    // read or reset as 0.
    int m_remaining{3};
    std::vector<int> m_days;
    Badge m_badge;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("title", &Reminder::m_title), Field("remaining", &Reminder::m_remaining),
                                       Field("days", &Reminder::m_days), Field("badge", &Reminder::m_badge));
    }
    bool operator==(const Reminder&) const = default;
};

class ComplexLocalStorageTest : public testing::Test {
protected:
    // Declared before the storage, so it is constructed first and destroyed last and the storage
    // never outlives it.
    tests::InstalledPreferences m_preferences;
    ComplexLocalStorage<Reminder> m_storage;
};

TEST_F(ComplexLocalStorageTest, SavedRecordReadsBackWithEveryFieldAsCompactJson) {
    // Remaining is 0 here, not the default 3, so a stored zero that was skipped on saving or
    // reading would show up as a mismatch.
    const Reminder reminder{"Lives", 0, {1, 5}, Badge{2, "gold"}};
    m_storage.Save("reminder", reminder);

    EXPECT_EQ(engine::Preferences::GetString("reminder"),
              R"({"title":"Lives","remaining":0,"days":[1,5],"badge":{"level":2,"label":"gold"}})");
    EXPECT_EQ(m_storage.Get("reminder"), reminder);
    EXPECT_TRUE(m_storage.Contains("reminder"));
}

TEST_F(ComplexLocalStorageTest, EmptyNestedRecordComesBackAsDefaults) {
    m_storage.Save("reminder", Reminder{});

    const std::optional<Reminder> back = m_storage.Get("reminder");
    // Must stop the test when nothing came back, because the lines below dereference the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->m_badge, Badge{});
    EXPECT_EQ(back->m_remaining, 3);
}

TEST_F(ComplexLocalStorageTest, AbsentKeyGivesNothing) {
    EXPECT_EQ(m_storage.Get("absent"), std::nullopt);
    EXPECT_FALSE(m_storage.Contains("absent"));
}

TEST_F(ComplexLocalStorageTest, SavingAgainReplacesTheEntry) {
    m_storage.Save("reminder", Reminder{"first", 1, {}, {}});
    m_storage.Save("reminder", Reminder{"second", 2, {}, {}});

    EXPECT_EQ(m_storage.Get("reminder")->m_title, "second");
}

TEST_F(ComplexLocalStorageTest, RemoveDeletesTheEntryAndToleratesAnAbsentOne) {
    m_storage.Save("reminder", Reminder{});
    m_storage.Remove("reminder");
    EXPECT_FALSE(m_storage.Contains("reminder"));

    EXPECT_NO_THROW(m_storage.Remove("reminder"));
}

TEST_F(ComplexLocalStorageTest, TwoInstancesSeeTheSameEntry) {
    // Created before the save, so finding the title proves that an instance looks in the shared
    // store and not in a snapshot of its own.
    const ComplexLocalStorage<Reminder> other;
    m_storage.Save("reminder", Reminder{"shared", 1, {}, {}});
    EXPECT_EQ(other.Get("reminder")->m_title, "shared");

    ComplexLocalStorage<Reminder> remover;
    remover.Remove("reminder");
    EXPECT_FALSE(m_storage.Contains("reminder"));
}

TEST_F(ComplexLocalStorageTest, EachReadIsASeparateRecord) {
    m_storage.Save("reminder", Reminder{"kept", 1, {}, {}});
    Reminder changed = *m_storage.Get("reminder");
    changed.m_title = "changed";

    EXPECT_EQ(m_storage.Get("reminder")->m_title, "kept");
}

TEST_F(ComplexLocalStorageTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Planted directly to imitate a record of another shape: remaining, days and the badge's level
    // are missing, and retired is not in Fields().
    engine::Preferences::SetString("reminder", R"({"title":"old form","retired":true,"badge":{"label":"x"}})");

    const Reminder back = *m_storage.Get("reminder");
    // Remaining must be 3, the member initializer's value, while the absent level stays 0. The
    // nested badge follows the same rule as the outer record.
    EXPECT_EQ(back, (Reminder{"old form", 3, {}, Badge{0, "x"}}));
}

TEST_F(ComplexLocalStorageTest, EmptyEntryGivesNothing) {
    engine::Preferences::SetString("reminder", "");

    EXPECT_EQ(m_storage.Get("reminder"), std::nullopt);
}

TEST_F(ComplexLocalStorageTest, TextThatIsNotJsonOfTheRecordThrows) {
    engine::Preferences::SetString("reminder", R"({"title":"cut)");
    EXPECT_THROW(static_cast<void>(m_storage.Get("reminder")), engine::json::JsonError);

    // Well-formed JSON this time, but a text stands where the record has an int.
    engine::Preferences::SetString("reminder", R"({"remaining":"three"})");
    EXPECT_THROW(static_cast<void>(m_storage.Get("reminder")), engine::json::JsonError);

    // Also well-formed, yet the top level is an array and the record needs an object.
    engine::Preferences::SetString("reminder", "[1,2]");
    EXPECT_THROW(static_cast<void>(m_storage.Get("reminder")), engine::json::JsonError);
}

TEST_F(ComplexLocalStorageTest, SaveFlushesTheStore) {
    m_storage.Save("reminder", Reminder{"flushed-by-save", 1, {}, {}});

    EXPECT_TRUE(m_preferences.MainFileHolds("flushed-by-save"));
}

TEST_F(ComplexLocalStorageTest, RemoveFlushesTheStoreWhetherOrNotTheKeyIsPresent) {
    // A plain write stays in the store's log until something flushes it.
    engine::Preferences::SetString("pending", "pending-before-remove");
    // Without this check the test could pass on a store that writes straight to its main file,
    // where Remove would have nothing to flush.
    ASSERT_FALSE(m_preferences.MainFileHolds("pending-before-remove"));

    m_storage.Remove("absent");
    EXPECT_TRUE(m_preferences.MainFileHolds("pending-before-remove"));

    m_storage.Save("reminder", Reminder{});
    // Written after the Save above, since Save flushes too and would otherwise have carried this
    // text to the main file before Remove ran.
    engine::Preferences::SetString("pending", "pending-before-second-remove");
    m_storage.Remove("reminder");
    EXPECT_TRUE(m_preferences.MainFileHolds("pending-before-second-remove"));
}

TEST_F(ComplexLocalStorageTest, PresenceFlagsAreStoredAsTexts) {
    // The template also takes a plain std::string, which needs no Fields() list.
    ComplexLocalStorage<std::string> flags;
    flags.Save("InfoStoreWatched", "true");

    EXPECT_TRUE(flags.Contains("InfoStoreWatched"));
    EXPECT_EQ(flags.Get("InfoStoreWatched"), "true");
}

} // namespace
} // namespace frame
