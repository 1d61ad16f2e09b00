#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "frame/utils/InvalidOperationError.h"

namespace frame {

// A list that its owner changes with Add and Remove while others read it through GetList.
//
//   InmutableList<int> pauses;
//   const auto view = pauses.GetList();   // a live view: shows later additions too
//   pauses.Add(3);                        // view.Count() == 1
//
// The view refers to the list and must not outlive it. Walking a view while the list changes (an Add
// or Remove from inside the loop) throws InvalidOperationError at the next step instead of reading
// through an invalidated iterator. Main thread only.
template <typename T> class InmutableList {
public:
    class View;

    InmutableList() = default;
    InmutableList(const InmutableList&) = delete;
    InmutableList& operator=(const InmutableList&) = delete;

    // Reading
    [[nodiscard]] View GetList() const noexcept { return View(*this); }

    // Changing
    // Appends the item; duplicates are allowed.
    void Add(T a_add) {
        m_list.push_back(std::move(a_add));
        ++m_version;
    }

    // Removes the first equal item; nothing happens when none is equal.
    void Remove(const T& a_remove) {
        const auto found = std::find(m_list.begin(), m_list.end(), a_remove);
        if (found == m_list.end()) return;
        m_list.erase(found);
        ++m_version;
    }

    // A read-only view of the live list, in insertion order.
    class View {
    public:
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            using reference = typename std::vector<T>::const_reference;

            Iterator() = default;

            [[nodiscard]] reference operator*() const {
                CheckUnchanged();
                return m_owner->m_list[m_index];
            }
            Iterator& operator++() {
                CheckUnchanged();
                ++m_index;
                return *this;
            }
            void operator++(int) { ++*this; }
            // Every step checks the list first, so a change made in the loop body never reaches this test.
            [[nodiscard]] bool operator==(std::default_sentinel_t) const noexcept {
                return m_index >= m_owner->m_list.size();
            }

        private:
            friend class View;
            Iterator(const InmutableList& a_owner, std::size_t a_index)
                : m_owner(&a_owner), m_index(a_index), m_version(a_owner.m_version) {}

            void CheckUnchanged() const {
                if (m_owner->m_version != m_version)
                    throw InvalidOperationError("InmutableList: the list was changed while it was being walked; "
                                                "collect the changes and apply them after the loop.");
            }

            const InmutableList* m_owner{};
            std::size_t m_index{};
            std::uint64_t m_version{};
        };

        [[nodiscard]] Iterator begin() const { return Iterator(*m_owner, 0); }
        [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
        [[nodiscard]] std::size_t Count() const noexcept { return m_owner->m_list.size(); }
        [[nodiscard]] bool Empty() const noexcept { return m_owner->m_list.empty(); }
        // Throws std::out_of_range for an index past the end.
        [[nodiscard]] typename std::vector<T>::const_reference operator[](std::size_t a_index) const {
            return m_owner->m_list.at(a_index);
        }

    private:
        friend class InmutableList;
        explicit View(const InmutableList& a_owner) : m_owner(&a_owner) {}

        const InmutableList* m_owner{};
    };

private:
    std::vector<T> m_list{};
    std::uint64_t m_version{};
};

} // namespace frame
