// The birthday wheels on the profile edit screen's template: the entries, the youngest year's limits,
// and what a wheel's move stores, corrected dates included.
#include "home/profile/BirthdayWheels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "home/profile/ZVKProfileEditView.h"
#include "tests/home/profile/ProfileEditScene.h"

namespace home {
namespace {

using uiextensions::VerticalScrollSnap;

// The scene's calendar is 2026-06-15: the years run from 1926 to 2012, and 2012-06-15 is the youngest day.
class BirthdayWheelsTest : public test::ProfileEditScene {
protected:
    // The raw model pointer is taken before the model is moved into the screen, because the local
    // unique_ptr is empty afterwards. NewModel copies m_player into the session, so a test that
    // needs another birthday must set it before calling Open. The step gives the wheels a frame to
    // fill before they are read.
    ZVKProfileEditViewModel& Open() {
        auto model = NewModel();
        m_model = model.get();
        m_view = &OpenScreen<ZVKProfileEditView>("Presentation/Views/ProfileEditUIView", std::move(model));
        m_runtime.Step();
        return *m_model;
    }
    [[nodiscard]] VerticalScrollSnap& Wheel(std::string_view a_name) {
        return *FindIn(m_view->Object(), "Container/Birthday/" + std::string(a_name))
                    .GetComponent<VerticalScrollSnap>();
    }
    [[nodiscard]] std::string Label(std::string_view a_wheel, std::size_t a_page) {
        return Wheel(a_wheel).Entry(a_page)->GetComponent<engine::ui::Label>()->Text();
    }
    // The wheels' pages as day, month and year.
    [[nodiscard]] std::vector<int> Shown() {
        // Pages count from zero, so days and months add one and years add the first year: page 64
        // of the years wheel reads as 1926 + 64 = 1990.
        return {static_cast<int>(Wheel("Days").CurrentPage()) + 1, static_cast<int>(Wheel("Months").CurrentPage()) + 1,
                1926 + static_cast<int>(Wheel("Years").CurrentPage())};
    }
    // Reads the model, whereas Shown reads the wheels. Tests compare both to prove that a
    // corrected wheel and the stored date agree.
    [[nodiscard]] frame::DateTime Stored() const { return m_model->PlayerBirthDayDate().Value(); }
    // a_page is a zero-based page and not the day, month or year itself. The step lets the wheels
    // correct themselves and the model store the result before the test looks.
    void Move(std::string_view a_wheel, std::size_t a_page) {
        Wheel(a_wheel).ChangePage(a_page);
        m_runtime.Step();
    }

    ZVKProfileEditViewModel* m_model{};
    ZVKProfileEditView* m_view{};
};

TEST_F(BirthdayWheelsTest, TheWheelsHoldTheYearsTheMonthsAndTheDaysOfTheBirthdaysMonth) {
    Open();
    // 1926 to 2012 with both ends included: 2012 - 1926 + 1 = 87, which makes 86 the last page.
    EXPECT_EQ(Wheel("Years").ChildObjectsCount(), 87U);
    EXPECT_EQ(Label("Years", 0), "1926");
    EXPECT_EQ(Label("Years", 86), "2012");
    EXPECT_EQ(Wheel("Months").ChildObjectsCount(), 12U);
    EXPECT_EQ(Label("Months", 1), "February");
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 31U);
    EXPECT_EQ(Label("Days", 6), "7") << "days without a leading zero";
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1990}));
}

TEST_F(BirthdayWheelsTest, APlayerWithoutABirthdayStartsOnTheYoungestDayWhichEndsTheWheels) {
    // Must come before Open, which hands the player's data to the model.
    m_player.SetBirthday(ZVKProfileEditViewModel::UNDEFINED_BIRTHDAY_MS);
    Open();
    // The youngest day is fourteen years before the scene's date: 2026 - 14 = 2012, with the same
    // month and day.
    EXPECT_EQ(Shown(), (std::vector<int>{15, 6, 2012}));
    EXPECT_EQ(Wheel("Months").ChildObjectsCount(), 6U) << "January to June";
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 15U) << "up to today's day";
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(2012, 6, 15));
}

TEST_F(BirthdayWheelsTest, TheYoungestYearCutsTheLaterMonthsAndDaysAndOlderYearsBringThemBack) {
    Open();
    Move("Months", 10); // November 1990
    // June is the last month allowed in 2012, so the wheel shrinks from 12 entries to 6 and page
    // 10 no longer exists. The month falls back to the last page left, 5, which is June. The day
    // stays 1, as that lies within the 15 days left.
    Move("Years", 86);  // 2012: November is too late
    EXPECT_EQ(Wheel("Months").ChildObjectsCount(), 6U);
    EXPECT_EQ(Shown()[1], 6) << "corrected to the current month";
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 15U);
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(2012, 6, 1)) << "what the wheels show is what is stored";

    // 1926 + 80 = 2006. The limits of the youngest year no longer apply, but the month corrected
    // earlier stays June, hence 30 days and not November's.
    Move("Years", 80); // 2006
    EXPECT_EQ(Wheel("Months").ChildObjectsCount(), 12U);
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 30U) << "all of June";
}

TEST_F(BirthdayWheelsTest, ALaterDayOfTheYoungestMonthIsCorrectedBeforeItIsStored) {
    Open();
    // 28 is a valid day in both January and June of 1990, so the first two moves need no
    // correction. It is the change to 2012 that puts the date past 15 June and pulls the day back
    // from 28 to 15.
    Move("Days", 27);  // 28 January 1990
    Move("Months", 5); // 28 June 1990
    Move("Years", 86); // 28 June 2012: after today
    EXPECT_EQ(Shown(), (std::vector<int>{15, 6, 2012}));
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(2012, 6, 15)) << "never younger than fourteen";
}

TEST_F(BirthdayWheelsTest, TheThirtyFirstMovedToAThirtyDayMonthStoresTheThirtieth) {
    Open();
    // Page 30 is the 31st. April has no such page, so the day drops to the last one, page 29,
    // which is the 30th.
    Move("Days", 30);  // 31 January 1990
    Move("Months", 3); // April has 30 days
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 30U);
    EXPECT_EQ(Shown(), (std::vector<int>{30, 4, 1990}));
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(1990, 4, 30));
}

TEST_F(BirthdayWheelsTest, TheTwentyNinthOfFebruaryInANonLeapYearStoresTheTwentyEighth) {
    Open();
    // The leap year has to come first: in 1990 February has 28 days and page 28, the 29th, would
    // not exist. 1926 + 62 = 1988.
    Move("Years", 62); // 1988, a leap year
    Move("Months", 1);
    Move("Days", 28);
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(1988, 2, 29));
    // One year on, February loses its 29th entry, and the day follows to the 28th instead of
    // spilling over into 1 March.
    Move("Years", 63); // 1989
    EXPECT_EQ(Wheel("Days").ChildObjectsCount(), 28U);
    EXPECT_EQ(Stored(), frame::DateTime::FromCalendar(1989, 2, 28));
}

} // namespace
} // namespace home
