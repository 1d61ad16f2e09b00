/*
 * Checks a Subscribable that asks its class for the member list through ListSubscribableMembers
 * each time it subscribes or unsubscribes. RecordingGateway is the leaf that writes to a shared
 * record, ManagerBase and PlayerManager show how a derived class adds members to an inherited
 * list, and TwiceHolder lists one gateway twice. Tests compare the whole record, which fixes the
 * order: listed members first, then the object's own hook.
 */
#include "frame/subscriptions/Subscribable.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

using Record = std::vector<std::string>;

// A gateway-like leaf that records its subscriptions.
class RecordingGateway final : public Subscribable {
public:
    RecordingGateway(std::string a_name, Record& a_record) : m_name(std::move(a_name)), m_record(a_record) {}

    void FailOnSubscribe() { m_fails = true; }

protected:
    void SubscribeExtends() override {
        // Throws before the push, so a failing gateway leaves no line in the record.
        if (m_fails) throw std::runtime_error(m_name + " cannot subscribe");
        m_record.push_back(m_name + ".Subscribe");
    }
    void UnsubscribeExtends() override { m_record.push_back(m_name + ".Unsubscribe"); }

private:
    std::string m_name;
    Record& m_record;
    bool m_fails{};
};

// A manager base with a member of its own, and a manager derived from it with two more.
class ManagerBase : public Subscribable {
public:
    explicit ManagerBase(Record& a_record) : m_record(a_record), m_baseGateway(std::make_shared<RecordingGateway>("base", a_record)) {}

protected:
    void ListSubscribableMembers(SubscribableMembers& a_members) override { a_members.Add(m_baseGateway); }
    // Only the subscribe hook is overridden, so unsubscribing a manager adds no line of its own.
    void SubscribeExtends() override { m_record.push_back("manager hook"); }

    Record& m_record;
    std::shared_ptr<RecordingGateway> m_baseGateway;
};

class PlayerManager final : public ManagerBase {
public:
    explicit PlayerManager(Record& a_record) : ManagerBase(a_record) {}

    // The initializers here use the inherited m_record, which is ready because the base class is
    // constructed before these members.
    std::unique_ptr<RecordingGateway> m_first{std::make_unique<RecordingGateway>("first", m_record)};
    // Stays null to show that a null entry in the list is skipped.
    RecordingGateway* m_absent{};
    std::shared_ptr<RecordingGateway> m_second{std::make_shared<RecordingGateway>("second", m_record)};

protected:
    void ListSubscribableMembers(SubscribableMembers& a_members) override {
        a_members.Add(m_first, m_absent, m_second);
        // The base version must be called explicitly, or the inherited gateway would drop out of
        // the cascade. Calling it last puts "base" after "first" and "second".
        ManagerBase::ListSubscribableMembers(a_members);
    }
};

TEST(SubscribableTest, CascadesToOwnMembersThenInheritedOnesThenRunsItsHook) {
    Record record;
    PlayerManager manager(record);

    manager.Subscribe();

    EXPECT_EQ(record, (Record{"first.Subscribe", "second.Subscribe", "base.Subscribe", "manager hook"}));
}

TEST(SubscribableTest, UnsubscribeCascadesTheSameWay) {
    Record record;
    PlayerManager manager(record);

    manager.Unsubscribe();

    EXPECT_EQ(record, (Record{"first.Unsubscribe", "second.Unsubscribe", "base.Unsubscribe"}));
}

TEST(SubscribableTest, ListsTheMembersAnewOnEveryCall) {
    Record record;
    PlayerManager manager(record);
    manager.Subscribe();
    // Drops the lines of the first walk, leaving only those of the second to compare.
    record.clear();

    manager.m_first = std::make_unique<RecordingGateway>("replacement", record);
    // An emptied field is treated like one that was never set, so no "second" line is expected.
    manager.m_second.reset();
    manager.Subscribe();

    EXPECT_EQ(record, (Record{"replacement.Subscribe", "base.Subscribe", "manager hook"}));
}

// Two fields holding the same gateway.
class TwiceHolder final : public Subscribable {
public:
    // Both fields share ownership of one gateway, so the list holds two entries for the same
    // object.
    explicit TwiceHolder(const std::shared_ptr<RecordingGateway>& a_gateway) : m_one(a_gateway), m_other(a_gateway) {}

protected:
    void ListSubscribableMembers(SubscribableMembers& a_members) override { a_members.Add(m_one, m_other); }

private:
    std::shared_ptr<RecordingGateway> m_one;
    std::shared_ptr<RecordingGateway> m_other;
};

TEST(SubscribableTest, AMemberReachedTwiceIsCalledTwice) {
    Record record;
    TwiceHolder holder(std::make_shared<RecordingGateway>("shared", record));

    holder.Subscribe();

    // Entries are not deduplicated: two fields with one gateway give two calls.
    EXPECT_EQ(record, (Record{"shared.Subscribe", "shared.Subscribe"}));
}

TEST(SubscribableTest, AFailingMemberStopsTheCascadeAndReachesTheCaller) {
    Record record;
    PlayerManager manager(record);
    // The first listed member fails, so an empty record proves that neither the later gateways nor
    // the manager's hook ran.
    manager.m_first->FailOnSubscribe();

    EXPECT_THROW(manager.Subscribe(), std::runtime_error);

    EXPECT_TRUE(record.empty());
}

} // namespace
} // namespace frame
