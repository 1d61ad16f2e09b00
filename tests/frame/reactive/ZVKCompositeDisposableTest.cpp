/*
 * Checks a collection of disposables that disposes them together, in the order they were added,
 * and can then be filled again. The recording disposables write their names into a shared list, so
 * each test compares that list with the expected order. The harder cases are a disposable that
 * throws and one that adds another while the collection is being disposed.
 */
#include "frame/reactive/ZVKCompositeDisposable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "tests/frame/reactive/RecordingDisposable.h"

namespace frame {
namespace {

using test::RecordingDisposable;

class ZVKCompositeDisposableTest : public testing::Test {
protected:
    // The recording disposables keep a pointer to this list. Declared first, it is destroyed last
    // and so outlives the composite that holds them.
    std::vector<std::string> m_disposed;
    ZVKCompositeDisposable m_composite;
};

TEST_F(ZVKCompositeDisposableTest, DisposesInInsertionOrderThenIsEmptyAndReusable) {
    m_composite.Add(RecordingDisposable::Make("first", m_disposed), RecordingDisposable::Make("second", m_disposed));
    m_composite.Add(RecordingDisposable::Make("third", m_disposed));

    m_composite.Dispose();
    EXPECT_EQ(m_disposed, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(m_composite.Count(), 0u);

    m_composite.Add(RecordingDisposable::Make("again", m_disposed));
    m_composite.Dispose();
    EXPECT_EQ(m_disposed.back(), "again");
}

TEST_F(ZVKCompositeDisposableTest, KeepsTheSameDisposableOnceAndIgnoresAbsentOnes) {
    const auto once = RecordingDisposable::Make("once", m_disposed);

    // The second mention is a duplicate and the last argument an empty pointer. Neither may become
    // an entry, or the name would appear twice or the disposing would meet a null.
    m_composite.Add(once, once, std::shared_ptr<IDisposable>());
    m_composite.Add(once);
    m_composite.Dispose();

    EXPECT_EQ(m_disposed, (std::vector<std::string>{"once"}));
}

TEST_F(ZVKCompositeDisposableTest, ClearEmptiesWithoutDisposing) {
    m_composite.Add(RecordingDisposable::Make("kept", m_disposed));

    m_composite.Clear();
    // Nothing is left to dispose after Clear, so the record stays empty.
    m_composite.Dispose();

    EXPECT_TRUE(m_disposed.empty());
}

TEST_F(ZVKCompositeDisposableTest, AThrowingDisposableIsLoggedAndTheOthersAreStillDisposed) {
    engine::LogCapture log;
    const auto faulty = RecordingDisposable::Make("faulty", m_disposed);
    faulty->ThrowWhenDisposed();
    m_composite.Add(RecordingDisposable::Make("before", m_disposed), faulty,
                    RecordingDisposable::Make("after", m_disposed));

    EXPECT_NO_THROW(m_composite.Dispose());

    // "faulty" is in the record because the helper writes its name before it throws.
    EXPECT_EQ(m_disposed, (std::vector<std::string>{"before", "faulty", "after"}));
    EXPECT_EQ(m_composite.Count(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].m_level, engine::LogLevel::Error);
    // The position counts from one: the faulty disposable has index 1 and is reported as 2 of 3.
    // The text in brackets is the message of the exception.
    EXPECT_TRUE(log.Contains("disposable 2 of 3 threw while disposing (faulty failed)"));
}

TEST_F(ZVKCompositeDisposableTest, WhatADisposableAddsWhileDisposingWaitsForTheNextDispose) {
    const auto adder = RecordingDisposable::Make("adder", m_disposed);
    const auto late = RecordingDisposable::Make("late", m_disposed);
    // Runs inside the composite's own Dispose, so Add is called while the entries are being worked
    // through.
    adder->OnDispose([this, &late] { m_composite.Add(late); });
    m_composite.Add(adder);

    m_composite.Dispose();
    EXPECT_EQ(m_disposed, (std::vector<std::string>{"adder"}));
    // The late disposable is held but not yet disposed: it neither joins the running round nor
    // gets lost when that round empties the composite.
    EXPECT_EQ(m_composite.Count(), 1u);

    m_composite.Dispose();
    EXPECT_EQ(m_disposed, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(ZVKCompositeDisposableTest, AddToCollectsAndHandsBackTheSameDisposable) {
    const auto subscription = RecordingDisposable::Make("subscription", m_disposed);

    const auto returned = ZVKReactivePropertyExtensions::AddTo(subscription, m_composite);
    m_composite.Dispose();

    EXPECT_EQ(returned, subscription);
    EXPECT_EQ(m_disposed, (std::vector<std::string>{"subscription"}));
}

} // namespace
} // namespace frame
