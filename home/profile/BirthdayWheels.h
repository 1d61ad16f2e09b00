#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "frame/utils/DateTime.h"
#include "platform/uiextensions/VerticalScrollSnap.h"

namespace home {

// The birthday's three wheels, day, month and year, which only offer real dates no later than today's
// date MIN_AGE_PLAYER years ago: in the youngest year the later months go, and in its current month the
// later days.
//
//   BirthdayWheels wheels(days, months, years, scrollElementTemplate);
//   wheels.Build(birthday);                                  // entries and starting pages
//   if (const auto date = wheels.ScrollUpdated()) model.PlayerBirthDayDate().SetValue(*date);
//
// The years run from the current year − YEAR_SPAN to the current year − MIN_AGE_PLAYER; the current date
// is read from the device clock, in local time, each time it is needed. The wheels' own page changes
// made by an update do not start another. Main thread only; owned by the screen that holds the wheels.
class BirthdayWheels {
public:
    static constexpr int MIN_AGE_PLAYER{14};
    static constexpr int YEAR_SPAN{100};
    static constexpr int YEAR_COUNT{YEAR_SPAN - MIN_AGE_PLAYER + 1};

    BirthdayWheels(uiextensions::VerticalScrollSnap& a_days, uiextensions::VerticalScrollSnap& a_months,
                   uiextensions::VerticalScrollSnap& a_years, engine::TemplateRef a_scrollElement);
    BirthdayWheels(const BirthdayWheels&) = delete;
    BirthdayWheels& operator=(const BirthdayWheels&) = delete;

    // The local date and time now, and the latest birthday allowed: that date MIN_AGE_PLAYER years ago.
    [[nodiscard]] static frame::DateTime LocalNow();
    [[nodiscard]] static frame::DateTime YoungestBirthday();
    [[nodiscard]] static int DaysInMonth(int a_year, int a_month);

    // Fills the wheels for the date and sets their starting pages.
    void Build(const frame::DateTime& a_date);
    // The chosen date, checked and corrected on the wheels first; none while an update runs already.
    [[nodiscard]] std::optional<frame::DateTime> ScrollUpdated();
    // The date the wheels' pages name, at 00:00; std::invalid_argument when that day does not exist.
    [[nodiscard]] frame::DateTime ParseDate() const;
    // Trims or refills the month and day wheels for the date, and moves them onto allowed pages.
    void VerifyDate(int a_day, int a_month, int a_year);

private:
    void AddEntry(uiextensions::VerticalScrollSnap& a_wheel, const std::string& a_name, const std::string& a_label);
    static void RemoveLast(uiextensions::VerticalScrollSnap& a_wheel);
    void AddMonth(int a_month);
    [[nodiscard]] int PageYear() const;

    engine::Ref<uiextensions::VerticalScrollSnap> m_days;
    engine::Ref<uiextensions::VerticalScrollSnap> m_months;
    engine::Ref<uiextensions::VerticalScrollSnap> m_years;
    engine::TemplateRef m_scrollElement;
    bool m_updatingWheel{};
};

} // namespace home
