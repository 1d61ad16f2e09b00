/*
 * Checks a property that notifies its listeners on each write, above all when a listener changes
 * the list, writes again, throws or destroys the property in the middle of a notification. Most
 * cases are rows of a table: a short script acts on a ReactiveScript, whose recorders and write
 * helper append to one journal, and the journal is compared as a whole. Because calls, failures
 * and values share that journal, their relative order is checked as well. The tests after the
 * table cover absent listeners, closures, lifetimes and the stored value itself.
 */
#include "frame/reactive/ZVKReactiveProperty.h"

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

// Declared ahead because the two classes need each other: a recorder refers to the script, and the
// script holds recorders by value.
class ReactiveScript;

// A subscriber that writes every call into the script's journal and then runs its reaction, if any.
class Recorder {
public:
    Recorder(std::string a_name, ReactiveScript& a_script) : m_name(std::move(a_name)), m_script(a_script) {}

    // Defined further down, once ReactiveScript is complete, because it writes to the script's
    // journal.
    void OnValue(const int& a_value);
    // Each call gives an equal listener, since it binds the same operation to the same object.
    // This is what lets the scripts subscribe one recorder twice and meet the rule for duplicates.
    [[nodiscard]] Listener<int> AsListener() { return Listener<int>::Bind<&Recorder::OnValue>(*this); }

    std::function<void(int)> m_reaction{};

private:
    std::string m_name;
    ReactiveScript& m_script;
};

// A property that starts at 7, three recorders, the handles by name and a journal of what happened.
class ReactiveScript {
public:
    void Subscribe(Recorder& a_recorder, std::string a_handle, NotifyOnSubscribe a_notify = NotifyOnSubscribe::No) {
        // The right side runs first, so an immediate call happens before the handle can be found
        // by its name. Using a name again replaces the older handle.
        m_handles[std::move(a_handle)] = m_property.Subscribe(a_recorder.AsListener(), a_notify);
    }
    // The handle stays in the map afterwards, so a script can dispose it again. An unknown name
    // makes at() throw.
    void Dispose(const std::string& a_handle) { m_handles.at(a_handle)->Dispose(); }

    // Writes the value and journals how the write ended when it did not end normally.
    void Write(int a_value) {
        // Only these two kinds of failure are journaled; any other exception leaves Write and
        // fails the test. Nested writes in the reactions call SetValue directly, so their failure
        // travels out to this one place and is journaled once.
        try {
            m_property.SetValue(a_value);
        } catch (const InvalidOperationError&) {
            m_journal.push_back("InvalidOperation");
        } catch (const std::runtime_error& a_error) {
            m_journal.push_back(std::string("Failed:") + a_error.what());
        }
    }
    void JournalValue() { m_journal.push_back("value=" + std::to_string(m_property.Value())); }

    ZVKReactiveProperty<int> m_property{7};
    ZVKReactiveProperty<int> m_other{};
    std::vector<std::string> m_journal{};
    std::map<std::string, std::shared_ptr<IDisposable>> m_handles{};
    // Each recorder only stores the reference to the unfinished script and does not use it while
    // being built, so passing *this here is fine.
    Recorder m_a{"A", *this};
    Recorder m_b{"B", *this};
    Recorder m_c{"C", *this};
};

void Recorder::OnValue(const int& a_value) {
    // Journals before the reaction runs, so "A:1" stands ahead of whatever that reaction causes.
    m_script.m_journal.push_back(m_name + ":" + std::to_string(a_value));
    if (m_reaction) m_reaction(a_value);
}

struct ReactiveCase {
    std::string_view m_name;
    // A plain function pointer, so a script must be a lambda without captures; everything it needs
    // comes in through the argument.
    void (*m_script)(ReactiveScript&);
    std::vector<std::string> m_expected;

    // GoogleTest finds this by name and prints the case by its title instead of dumping the bytes
    // of the struct.
    friend void PrintTo(const ReactiveCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ZVKReactivePropertyTest : public testing::TestWithParam<ReactiveCase> {};

TEST_P(ZVKReactivePropertyTest, FollowsTheScript) {
    // Each case gets a fresh script, so no listener, handle or journal entry carries over from
    // another row.
    ReactiveScript script;
    GetParam().m_script(script);
    EXPECT_EQ(script.m_journal, GetParam().m_expected);
}

using Journal = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Table, ZVKReactivePropertyTest,
    testing::Values(ReactiveCase{"InitialValueNotifiesNobodyUntilWritten",
                                 [](ReactiveScript& s) {
                                     // Subscribes without asking for an immediate call, so the
                                     // journal starts with "value=7" and A first hears the 8.
                                     s.Subscribe(s.m_a, "a");
                                     s.JournalValue();
                                     s.Write(8);
                                 },
                                 Journal{"value=7", "A:8"}},
                    ReactiveCase{"WritingTheSameValueNotifiesAgainInOrder",
                                 [](ReactiveScript& s) {
                                     // B goes first on purpose: the expected B before A shows that
                                     // the order is that of subscribing, not of names.
                                     s.Subscribe(s.m_b, "b");
                                     s.Subscribe(s.m_a, "a");
                                     s.Write(1);
                                     // Equal values are not filtered out, so this write notifies
                                     // both listeners once more.
                                     s.Write(1);
                                 },
                                 Journal{"B:1", "A:1", "B:1", "A:1"}},
                    ReactiveCase{"ImmediateCallSendsTheCurrentValue",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_a, "a", NotifyOnSubscribe::Yes);
                                     s.Write(2);
                                 },
                                 Journal{"A:7", "A:2"}},
                    ReactiveCase{"SubscribingTwiceKeepsOneEntryButCallsAtOnceAgain",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_a, "first");
                                     s.Subscribe(s.m_b, "b");
                                     // A is already listed, so no second entry is made and A keeps
                                     // its place before B. The immediate call is still carried
                                     // out, hence "A:7" before the write.
                                     s.Subscribe(s.m_a, "second", NotifyOnSubscribe::Yes);
                                     s.Write(1);
                                 },
                                 Journal{"A:7", "A:1", "B:1"}},
                    ReactiveCase{"EitherHandleOfADuplicateRemovesTheListener",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_a, "first");
                                     s.Subscribe(s.m_a, "second");
                                     s.Subscribe(s.m_b, "b");
                                     // A handle stands for the listener, not for one subscription.
                                     // This removes the single entry of A, and the "first" handle
                                     // finds nothing left to remove.
                                     s.Dispose("second");
                                     s.Write(1);
                                     s.Dispose("first");
                                     s.Write(2);
                                 },
                                 Journal{"B:1", "B:2"}},
                    ReactiveCase{"DisposingTwiceInARowDoesNothingMore",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Dispose("a");
                                     s.Dispose("a");
                                     s.Write(1);
                                 },
                                 Journal{"B:1"}},
                    ReactiveCase{"ResubscribedListenerMovesToTheEndAndItsOldHandleStillRemovesIt",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_a, "old");
                                     s.Subscribe(s.m_b, "b");
                                     s.Dispose("old");
                                     // A left the list and now joins behind B, which gives "B:1",
                                     // "A:1".
                                     s.Subscribe(s.m_a, "new");
                                     s.Write(1);
                                     // The old handle still matches, because the new subscription
                                     // has an equal listener. Disposing it removes A's new entry,
                                     // and only B hears the 2.
                                     s.Dispose("old");
                                     s.Write(2);
                                 },
                                 Journal{"B:1", "A:1", "B:2"}},
                    ReactiveCase{"NestedWriteRunsToItsEndBeforeTheOuterWalkResumesWithTheOlderValue",
                                 [](ReactiveScript& s) {
                                     s.m_a.m_reaction = [&s](int a_value) {
                                         // The check on 1 stops the recursion. While A handles the
                                         // 1, the nested write sends 2 to A and B; then the outer
                                         // walk goes on and gives B its older 1. B's last call is
                                         // thus 1 although the property holds 2.
                                         if (a_value == 1) s.m_property.SetValue(2);
                                     };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                     s.JournalValue();
                                 },
                                 Journal{"A:1", "A:2", "B:2", "B:1", "value=2"}},
                    ReactiveCase{"ListenerDisposingItsOwnHandleFailsTheWriteAndSkipsTheRest",
                                 [](ReactiveScript& s) {
                                     // A removes itself during the walk, so the next step fails
                                     // before B is reached. The value was stored before anyone was
                                     // notified, so it reads 1, and the next write finds B alone.
                                     s.m_a.m_reaction = [&s](int) { s.Dispose("a"); };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                     s.JournalValue();
                                     s.Write(2);
                                 },
                                 Journal{"A:1", "InvalidOperation", "value=1", "B:2"}},
                    ReactiveCase{"ListenerSubscribingANewListenerFailsTheWriteAndTheSubscriptionStays",
                                 [](ReactiveScript& s) {
                                     // In the first write this adds C, and the walk fails after A.
                                     // In the second write C is already present, so subscribing it
                                     // changes nothing and all three are reached.
                                     s.m_a.m_reaction = [&s](int) { s.Subscribe(s.m_c, "c"); };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                     s.Write(2);
                                 },
                                 Journal{"A:1", "InvalidOperation", "A:2", "B:2", "C:2"}},
                    ReactiveCase{"LastListenerChangingTheListStillFailsTheWrite",
                                 [](ReactiveScript& s) {
                                     // B is last, so no listener is skipped, but the walk still
                                     // notices the change when it steps past B. In the second
                                     // write A is already gone, the disposal changes nothing and
                                     // the write ends normally.
                                     s.m_b.m_reaction = [&s](int) { s.Dispose("a"); };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                     s.Write(2);
                                 },
                                 Journal{"A:1", "B:1", "InvalidOperation", "B:2"}},
                    ReactiveCase{"NestedWriteWhoseListenerChangesTheListFailsTheOuterWrite",
                                 [](ReactiveScript& s) {
                                     s.m_a.m_reaction = [&s](int a_value) {
                                         if (a_value == 1) s.m_property.SetValue(2);
                                     };
                                     s.m_b.m_reaction = [&s](int a_value) {
                                         // B changes the list during the nested write of 2. That
                                         // write fails, and its exception passes through A's
                                         // reaction and ends the outer write too, so B never gets
                                         // the 1 and a single "InvalidOperation" is journaled.
                                         if (a_value == 2) s.Subscribe(s.m_c, "c");
                                     };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                 },
                                 Journal{"A:1", "A:2", "B:2", "InvalidOperation"}},
                    ReactiveCase{"ResubscribingAPresentListenerWhileNotifiedChangesNothing",
                                 [](ReactiveScript& s) {
                                     // A is in the list already, so this leaves the list unchanged
                                     // and the walk goes on to B. Only a real change makes a walk
                                     // fail.
                                     s.m_a.m_reaction = [&s](int) { s.Subscribe(s.m_a, "again"); };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                 },
                                 Journal{"A:1", "B:1"}},
                    ReactiveCase{"DisposingTheHandleOfAnAbsentListenerWhileNotifiedChangesNothing",
                                 [](ReactiveScript& s) {
                                     s.Subscribe(s.m_c, "c");
                                     // C is removed before any write, so the disposal inside A's
                                     // reaction finds nothing to remove and does not disturb the
                                     // walk.
                                     s.Dispose("c");
                                     s.m_a.m_reaction = [&s](int) { s.Dispose("c"); };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                 },
                                 Journal{"A:1", "B:1"}},
                    ReactiveCase{"ChangingAnotherPropertyWhileNotifiedChangesNothing",
                                 [](ReactiveScript& s) {
                                     // The list of m_other really changes twice here, but each
                                     // property watches only its own, so the walk over m_property
                                     // continues.
                                     s.m_a.m_reaction = [&s](int) {
                                         const std::shared_ptr<IDisposable> handle =
                                             s.m_other.Subscribe(s.m_c.AsListener());
                                         handle->Dispose();
                                     };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                 },
                                 Journal{"A:1", "B:1"}},
                    ReactiveCase{"ThrowingListenerEndsTheWriteAndLeavesTheListAsItWas",
                                 [](ReactiveScript& s) {
                                     // The exception ends the first write before B is reached,
                                     // with the value 1 already stored. The list is unchanged, so
                                     // the write of 2 reaches both.
                                     s.m_a.m_reaction = [](int a_value) {
                                         if (a_value == 1) throw std::runtime_error("boom");
                                     };
                                     s.Subscribe(s.m_a, "a");
                                     s.Subscribe(s.m_b, "b");
                                     s.Write(1);
                                     s.JournalValue();
                                     s.Write(2);
                                 },
                                 Journal{"A:1", "Failed:boom", "value=1", "A:2", "B:2"}}),
    [](const testing::TestParamInfo<ReactiveCase>& a_info) { return std::string(a_info.param.m_name); });

TEST(ZVKReactivePropertyAbsentListenerTest, IsStoredOnceSkippedByWritesAndFailsAnImmediateCall) {
    ZVKReactiveProperty<int> property{3};
    std::vector<int> received;
    // An empty listener is accepted, and the writes below pass over it without throwing.
    const auto handle = property.Subscribe(Listener<int>());
    // The immediate call does not skip an empty listener the way a write does: it calls it, and
    // that throws.
    EXPECT_THROW((void)property.Subscribe(Listener<int>(), NotifyOnSubscribe::Yes), std::bad_function_call);
    const auto recorder =
        property.Subscribe(Listener<int>::FromClosure([&](int a_value) { received.push_back(a_value); }));

    property.SetValue(4);
    // Removing the empty listener must leave the recorder subscribed, so it hears the 5 as well as
    // the 4.
    handle->Dispose();
    property.SetValue(5);

    EXPECT_EQ(received, (std::vector<int>{4, 5}));
}

TEST(ZVKReactivePropertyClosureTest, EachClosureIsANewListenerWhileCopiesAreTheSameOne) {
    ZVKReactiveProperty<int> property;
    int calls = 0;
    // Every call builds a new closure, and two closures made from the same code are still
    // different listeners.
    const auto makeListener = [&calls] { return Listener<int>::FromClosure([&calls](int) { ++calls; }); };
    const Listener<int> first = makeListener();
    const Listener<int> copy = first;
    // The first two are one listener and the third is another, so three subscriptions give three
    // handles but two entries, and the write makes two calls.
    const auto handles = {property.Subscribe(first), property.Subscribe(copy), property.Subscribe(makeListener())};

    property.SetValue(1);

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(handles.size(), 3u);
}

// The walk must not read the entry, or the closure it owned, after the listener removed itself.
TEST(ZVKReactivePropertyLifetimeTest, ClosureDisposingItsOwnHandleKeepsRunningOnLiveState) {
    ZVKReactiveProperty<std::string> property;
    std::shared_ptr<IDisposable> handle;
    std::string seen;
    // A suffix of 64 characters is longer than the small-string buffer of the common libraries, so
    // it lives on the heap and a read after its release would not go unnoticed.
    handle = property.Subscribe(
        Listener<std::string>::FromClosure([&handle, &seen, suffix = std::string(64, '!')](const std::string& a_value) {
            // Disposing and dropping the only handle leaves the walk as the closure's last owner.
            handle->Dispose();
            handle.reset();
            // Reads the captured suffix and the argument after the entry is gone, so both must
            // still be alive at this point.
            seen = a_value + suffix;
        }));

    // The closure runs to its end first, and only then does the walk notice the changed list and
    // throw. That is why seen is filled in spite of the exception.
    EXPECT_THROW(property.SetValue("bye"), InvalidOperationError);
    EXPECT_EQ(seen, "bye" + std::string(64, '!'));
}

TEST(ZVKReactivePropertyLifetimeTest, HandleDisposedAfterThePropertyIsGoneIsHarmless) {
    auto property = std::make_unique<ZVKReactiveProperty<int>>();
    const auto handle = property->Subscribe(Listener<int>::FromClosure([](int) {}));
    property.reset();

    // The handle shares the listener list, so this touches no freed memory (the sanitizer build checks).
    EXPECT_NO_THROW(handle->Dispose());
    // A second disposal is harmless too, even though the property no longer exists.
    EXPECT_NO_THROW(handle->Dispose());
}

TEST(ZVKReactivePropertyLifetimeTest, ListenerDestroyingThePropertyLetsTheWalkFinishWithTheWrittenValue) {
    auto property = std::make_unique<ZVKReactiveProperty<int>>();
    std::vector<int> received;
    // Destroys the property from inside its own SetValue. The rest of the walk may therefore not
    // rely on the property's members.
    const auto destroyer = property->Subscribe(Listener<int>::FromClosure([&property](int) { property.reset(); }));
    const auto recorder =
        property->Subscribe(Listener<int>::FromClosure([&](int a_value) { received.push_back(a_value); }));

    property->SetValue(9);

    EXPECT_EQ(property, nullptr);
    // The recorder comes after the destroyer and still gets the 9. Destroying the property is not
    // a change of the list, so the write does not fail.
    EXPECT_EQ(received, (std::vector<int>{9}));
}

TEST(ZVKReactivePropertyValueTest, ObjectValueChangedInPlaceNotifiesOnlyWhenWrittenBack) {
    auto list = std::make_shared<std::vector<int>>();
    ZVKReactiveProperty<std::shared_ptr<std::vector<int>>> property{list};
    std::vector<std::size_t> sizes;
    const auto handle = property.Subscribe(Listener<std::shared_ptr<std::vector<int>>>::FromClosure(
        [&sizes](const std::shared_ptr<std::vector<int>>& a_list) { sizes.push_back(a_list->size()); }));

    // Changes the shared vector behind the property's back. The stored pointer stays the same and
    // no write happens, so nobody is told.
    list->push_back(1);
    EXPECT_TRUE(sizes.empty());
    // Writes back the same pointer. Equal values still notify, so the listener now sees the size
    // 1.
    property.SetValue(property.Value());

    EXPECT_EQ(sizes, (std::vector<std::size_t>{1}));
    // Binds through the property's implicit conversion, so it can be used where its value type is
    // expected.
    const std::shared_ptr<std::vector<int>>& current = property;
    EXPECT_EQ(current, list);
}

TEST(ZVKReactivePropertyValueTest, StartsAtTheDefaultOfItsType) {
    // Built without a value, the property must hold a defined default, false or null, and not an
    // indeterminate one.
    const ZVKReactiveProperty<bool> flag;
    const ZVKReactiveProperty<std::shared_ptr<int>> object;
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(object.Value(), nullptr);
}

} // namespace
} // namespace frame
