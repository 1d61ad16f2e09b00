/*
 * Checks a list that hands out live views and refuses to be changed while it is being walked. The
 * walks use a range-based for over a view, so the change is noticed when the loop steps on, after
 * the body has run.
 */
#include "frame/reactive/InmutableList.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

std::vector<int> Items(const InmutableList<int>::View& a_view) {
    std::vector<int> items;
    for (const int item : a_view)
        items.push_back(item);
    return items;
}

TEST(InmutableListTest, ViewTakenEarlierShowsLaterChanges) {
    InmutableList<int> list;
    const auto view = list.GetList();

    list.Add(1);
    list.Add(2);
    list.Add(1);

    EXPECT_EQ(Items(view), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(view.Count(), 3u);
    EXPECT_EQ(view[1], 2);
    // Three items give the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW((void)view[3], std::out_of_range);
}

TEST(InmutableListTest, RemoveTakesOnlyTheFirstEqualItemAndIgnoresMissingOnes) {
    InmutableList<int> list;
    for (const int item : {4, 5, 4})
        list.Add(item);

    list.Remove(4);
    list.Remove(9);

    EXPECT_EQ(Items(list.GetList()), (std::vector<int>{5, 4}));
}

TEST(InmutableListTest, ChangingTheListWhileWalkingItFailsAtTheNextStep) {
    InmutableList<int> list;
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;

    const auto walk = [&] {
        for (const int item : list.GetList()) {
            seen.push_back(item);
            // The item is added, but the step after it throws. So only 1 is seen, while the list
            // ends as 1, 2, 3.
            if (item == 1) list.Add(3);
        }
    };

    EXPECT_THROW(walk(), InvalidOperationError);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(Items(list.GetList()), (std::vector<int>{1, 2, 3}));
}

TEST(InmutableListTest, RemovingTheLastItemInsideTheLastStepStillFails) {
    InmutableList<int> list;
    list.Add(1);

    const auto walk = [&] {
        // The list is empty after this removal, yet stepping on still throws instead of ending the
        // loop quietly.
        for (const int item : list.GetList())
            list.Remove(item);
    };

    EXPECT_THROW(walk(), InvalidOperationError);
    EXPECT_TRUE(list.GetList().Empty());
}

} // namespace
} // namespace frame
