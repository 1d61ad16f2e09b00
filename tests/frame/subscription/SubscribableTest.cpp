/*
 * Checks the order in which a Subscribable walks its tracked members and runs its extension hook.
 * JournalingSubscribable writes a line to a shared journal for every call it receives, and Manager
 * tracks three members of different pointer kinds. Tests fill or replace those members after
 * construction, walk the manager and compare the whole journal.
 */
#include "frame/subscription/Subscribable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

// Writes "<name> subscribe", "<name> extends" … into a shared journal.
class JournalingSubscribable : public Subscribable {
public:
    JournalingSubscribable(std::string a_name, std::vector<std::string>& a_journal)
        : m_name(std::move(a_name)), m_journal(a_journal) {}

    void Subscribe() override {
        m_journal.push_back(m_name + " subscribe");
        // The base call does the walk and then runs the hook, so the line above must be pushed
        // first to appear ahead of the members' lines.
        Subscribable::Subscribe();
    }
    void Unsubscribe() override {
        m_journal.push_back(m_name + " unsubscribe");
        Subscribable::Unsubscribe();
    }
    void SubscribeExtends() override { m_journal.push_back(m_name + " extends"); }
    void UnsubscribeExtends() override { m_journal.push_back(m_name + " unextends"); }

    // Gives tests access to TrackSubscribable and passes the member by reference, so the field
    // itself is tracked and not a copy of its current pointer.
    template <typename T> void Track(const T& a_member) { TrackSubscribable(a_member); }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// A member type that is not subscribable: the walk passes it by.
class PlainService {
public:
    virtual ~PlainService() = default;
};

class Manager final : public JournalingSubscribable {
public:
    explicit Manager(std::vector<std::string>& a_journal) : JournalingSubscribable("manager", a_journal) {
        // Both journaling members are still null here. Tracking a null field is allowed, and what
        // counts is the value it holds when a walk takes place.
        Track(m_gateway);
        Track(m_plain);
        Track(m_optional);
    }

    std::shared_ptr<JournalingSubscribable> m_gateway;
    std::shared_ptr<PlainService> m_plain{std::make_shared<PlainService>()};
    std::unique_ptr<JournalingSubscribable> m_optional;
};

TEST(SubscribableTest, MembersSubscribeInTrackingOrderBeforeTheExtensionHook) {
    std::vector<std::string> journal;
    Manager manager(journal);
    manager.m_gateway = std::make_shared<JournalingSubscribable>("gateway", journal);
    // Assigned after the gateway, but the walk order comes from the Track calls in the constructor
    // and not from these assignments.
    manager.m_optional = std::make_unique<JournalingSubscribable>("optional", journal);

    manager.Subscribe();
    EXPECT_EQ(journal, (std::vector<std::string>{"manager subscribe", "gateway subscribe", "gateway extends",
                                                 "optional subscribe", "optional extends", "manager extends"}));
    journal.clear();
    manager.Unsubscribe();
    // Unsubscribing visits members in the same forward order, not in reverse, and again leaves the
    // manager's own hook for last.
    EXPECT_EQ(journal, (std::vector<std::string>{"manager unsubscribe", "gateway unsubscribe", "gateway unextends",
                                                 "optional unsubscribe", "optional unextends", "manager unextends"}));
}

TEST(SubscribableTest, MembersAreReadAnewAtEveryWalk) {
    std::vector<std::string> journal;
    Manager manager(journal);
    // Both journaling members are null on this walk, so only the manager's two lines appear.
    manager.Subscribe();
    EXPECT_EQ(journal, (std::vector<std::string>{"manager subscribe", "manager extends"}));

    journal.clear();
    manager.m_gateway = std::make_shared<JournalingSubscribable>("replacement", journal);
    manager.Subscribe();
    EXPECT_EQ(journal, (std::vector<std::string>{"manager subscribe", "replacement subscribe", "replacement extends",
                                                 "manager extends"}));
}

} // namespace
} // namespace frame
