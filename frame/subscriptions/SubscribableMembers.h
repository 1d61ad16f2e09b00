#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "frame/subscriptions/ISubscribable.h"

namespace frame {

// The subscribable members of an object, in the order a subscription cascade reaches them.
//
//   void ListSubscribableMembers(SubscribableMembers& a_members) override {
//       a_members.Add(m_playerGateway, m_storeGateway);      // own members, in declaration order
//       AuthenticationManagerBase::ListSubscribableMembers(a_members);
//   }
//
// Members are given as raw, unique or shared pointers; absent ones are left out, and a member given twice
// is reached twice. Filled anew for every cascade, never per frame.
class SubscribableMembers {
public:
    template <typename... Members>
    void Add(const Members&... a_members) {
        (AddOne(Address(a_members)), ...);
    }

    [[nodiscard]] const std::vector<ISubscribable*>& Members() const noexcept { return m_members; }

private:
    template <typename T>
    static ISubscribable* Address(T* a_member) {
        static_assert(std::is_base_of_v<ISubscribable, T>, "only subscribable members take part in the cascade");
        return a_member;
    }
    template <typename T>
    static ISubscribable* Address(const std::unique_ptr<T>& a_member) {
        return Address(a_member.get());
    }
    template <typename T>
    static ISubscribable* Address(const std::shared_ptr<T>& a_member) {
        return Address(a_member.get());
    }

    void AddOne(ISubscribable* a_member) {
        if (a_member != nullptr) m_members.push_back(a_member);
    }

    std::vector<ISubscribable*> m_members{};
};

// An object whose subscribable members a Subscriptor walks. The list holds the runtime class's own
// members first, in declaration order, then those it inherits as protected, nearest base first: an
// override lists its own and then calls its base class's list.
class IHasSubscribableMembers {
public:
    virtual ~IHasSubscribableMembers() = default;

    virtual void ListSubscribableMembers(SubscribableMembers& a_members) = 0;

protected:
    IHasSubscribableMembers() = default;
    IHasSubscribableMembers(const IHasSubscribableMembers&) = default;
    IHasSubscribableMembers& operator=(const IHasSubscribableMembers&) = default;
};

} // namespace frame
