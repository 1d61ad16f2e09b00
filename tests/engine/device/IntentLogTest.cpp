/*
 * Records intents in a log of fixed capacity and checks what it keeps and what its sink is handed.
 * Each Record stores the intent and then calls the sink if one is set, and a full log drops its
 * oldest entry to make room. The sink may call back into the log while it runs, which is the
 * hardest case covered here.
 */
#include "engine/device/IntentLog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IntentLogTest, RecordsInOrderAndHandsEachToTheSink) {
    IntentLog log;
    std::vector<std::string> printed;
    log.SetSink([&printed](const Intent& a_intent) { printed.push_back("intent: " + a_intent.Describe()); });
    log.Record(Intent::View("https://example.org/a"));
    log.Record(Intent::View("https://example.org/b"));

    ASSERT_EQ(log.Recorded().size(), 2u);
    EXPECT_EQ(log.Recorded()[0].m_data, "https://example.org/a");
    EXPECT_EQ(log.Recorded()[1].m_data, "https://example.org/b");
    EXPECT_EQ(printed, (std::vector<std::string>{"intent: android.intent.action.VIEW https://example.org/a",
                                                 "intent: android.intent.action.VIEW https://example.org/b"}));
}

TEST(IntentLogTest, KeepsOnlyTheLatestIntents) {
    IntentLog log;
    // The bound is inclusive, so one intent more than fits is recorded: number 0 is dropped,
    // number 1 becomes the oldest and number Capacity is the latest.
    for (std::size_t index = 0; index <= IntentLog::Capacity; ++index)
        log.Record(Intent::View("https://example.org/" + std::to_string(index)));
    EXPECT_EQ(log.Recorded().size(), IntentLog::Capacity);
    EXPECT_EQ(log.Recorded().front().m_data, "https://example.org/1");
    EXPECT_EQ(log.Recorded().back().m_data, "https://example.org/" + std::to_string(IntentLog::Capacity));
}

// A sink that starts intents of its own while the log is full, then replaces itself, must see whole
// intents throughout.
TEST(IntentLogTest, ASinkMayRecordAndReplaceItselfWhileItRuns) {
    IntentLog log;
    // Starting at 1 leaves exactly one free slot. "first" fills it, so the "second" recorded by
    // the sink pushes an old entry out while "first" is still being handled.
    for (std::size_t index = 1; index < IntentLog::Capacity; ++index)
        log.Record(Intent::View("old"));
    std::vector<std::string> seen;
    log.SetSink([&](const Intent& a_intent) {
        seen.push_back(a_intent.m_data);
        // The nested Record below comes back through this same sink with "second". Returning here
        // ends the recursion; without it the sink would record without end.
        if (a_intent.m_data != "first") return;
        log.Record(Intent::View("second"));
        // Takes effect for the next Record, so "third" is seen by the new sink alone and appears
        // once, with its prefix.
        log.SetSink([&seen](const Intent& a_later) { seen.push_back("replaced " + a_later.m_data); });
    });
    log.Record(Intent::View("first"));
    log.Record(Intent::View("third"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "replaced third"}));
    EXPECT_EQ(log.Recorded().back().m_data, "third");
}

TEST(IntentLogTest, WithoutASinkItOnlyRecords) {
    IntentLog log;
    log.Record(Intent::View("https://example.org"));
    EXPECT_EQ(log.Recorded().size(), 1u);
    log.Clear();
    EXPECT_TRUE(log.Recorded().empty());
}

} // namespace
} // namespace engine
