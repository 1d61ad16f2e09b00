/*
 * Turns the pages of three scroll wheels into a birthday and keeps the wheels within the allowed
 * dates. Build() fills them once; after that ScrollUpdated() reads the pages, lets VerifyDate()
 * trim or refill the month and day wheels, and reads again. Entries are added and removed only at
 * a wheel's end, so page + 1 stays the day or month number. m_updatingWheel is set during an
 * update, because moving a wheel can call back into ScrollUpdated().
 */
#include "home/profile/BirthdayWheels.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/core/DeviceClock.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/InvariantDateFormat.h"

namespace home {
namespace {

// Pads to two digits, 3 to "03", as both the "dd/MM/yyyy" text and the month keys need.
std::string TwoDigits(int a_value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", a_value);
    return text;
}

} // namespace

BirthdayWheels::BirthdayWheels(uiextensions::VerticalScrollSnap& a_days, uiextensions::VerticalScrollSnap& a_months,
                               uiextensions::VerticalScrollSnap& a_years, engine::TemplateRef a_scrollElement)
    : m_days(a_days), m_months(a_months), m_years(a_years), m_scrollElement(std::move(a_scrollElement)) {}

frame::DateTime BirthdayWheels::LocalNow() {
    return frame::DateTime::UnixEpoch(frame::DateTimeKind::Utc)
        .AddMilliseconds(static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds()))
        .ToLocalTime();
}

frame::DateTime BirthdayWheels::YoungestBirthday() {
    // The clock is read once, so the date and time parts all come from the same instant.
    const frame::DateTime now = LocalNow();
    const int year = now.Year() - MIN_AGE_PLAYER;
    // 29 February of a leap year becomes 28 February in a year without one.
    return frame::DateTime::FromCalendar(year, now.Month(), std::min(now.Day(), DaysInMonth(year, now.Month())),
                                         now.Hour(), now.Minute(), now.Second(), now.Millisecond(),
                                         frame::DateTimeKind::Local);
}

int BirthdayWheels::DaysInMonth(int a_year, int a_month) {
    using namespace std::chrono;
    // The calendar resolves leap years: February gives 29 for 2024 and 28 for 2023.
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last(year(a_year), month_day_last(month(static_cast<unsigned>(a_month)))).day()));
}

// Only appends, so the wheels must be empty. All twelve months and the month's full days go in,
// even for the youngest year; the first ScrollUpdated() does the trimming.
void BirthdayWheels::Build(const frame::DateTime& a_date) {
    const int currentYear = LocalNow().Year();
    for (int day = 1; day <= DaysInMonth(a_date.Year(), a_date.Month()); ++day)
        AddEntry(*m_days, std::to_string(day), std::to_string(day));
    m_days->SetStartingScreen(a_date.Day() - 1);
    for (int month = 1; month <= 12; ++month)
        AddMonth(month);
    m_months->SetStartingScreen(a_date.Month() - 1);
    for (int year = currentYear - YEAR_SPAN; year <= currentYear - MIN_AGE_PLAYER; ++year)
        AddEntry(*m_years, std::to_string(year), std::to_string(year));
    // Inverse of PageYear(). In 2024 the wheel runs from 1924 to 2010, so 2010 starts on page 2010
    // - 2024 + 100 = 86, the last of 87. The date's year has to lie within that span.
    m_years->SetStartingScreen(a_date.Year() - currentYear + YEAR_SPAN);
}

void BirthdayWheels::AddMonth(int a_month) {
    const std::string number = TwoDigits(a_month);
    // March looks up the key "Date_Month03", while its entry is named "03".
    AddEntry(*m_months, number, frame::ZVKLocalizationService::GetTextByKey("Date_Month" + number));
}

void BirthdayWheels::AddEntry(uiextensions::VerticalScrollSnap& a_wheel, const std::string& a_name,
                              const std::string& a_label) {
    engine::SceneObject& entry = engine::Instantiate(m_scrollElement);
    entry.SetName(a_name);
    if (auto* label = entry.GetComponentInChildren<engine::ui::Label>(engine::IncludeInactive::Yes))
        label->SetText(a_label);
    a_wheel.AddChild(entry);
}

void BirthdayWheels::RemoveLast(uiextensions::VerticalScrollSnap& a_wheel) {
    // RemoveChild() only hands the entry back, so it has to be destroyed here as well.
    if (engine::SceneObject* removed = a_wheel.RemoveChild(a_wheel.ChildObjectsCount() - 1)) engine::Destroy(*removed);
}

int BirthdayWheels::PageYear() const {
    return LocalNow().Year() + static_cast<int>(m_years->CurrentPage()) - YEAR_SPAN;
}

frame::DateTime BirthdayWheels::ParseDate() const {
    const std::string text = TwoDigits(static_cast<int>(m_days->CurrentPage()) + 1) + "/" +
                             TwoDigits(static_cast<int>(m_months->CurrentPage()) + 1) + "/" +
                             std::to_string(PageYear());
    return frame::InvariantDateFormat::ParseExact(text, "dd/MM/yyyy");
}

std::optional<frame::DateTime> BirthdayWheels::ScrollUpdated() {
    if (m_updatingWheel) return std::nullopt;
    m_updatingWheel = true;
    // The flag is cleared on both ways out; left set after an exception, it would make each later
    // update return nothing.
    try {
        // With the day wheel on 31 and the month on April, ParseDate() throws. The handler then
        // passes the raw pages, VerifyDate() cuts the days to 30 and moves to page 29, and the
        // second ParseDate() yields 30 April.
        try {
            const frame::DateTime read = ParseDate();
            VerifyDate(read.Day(), read.Month(), read.Year());
        } catch (const std::invalid_argument&) {
            // A day the month does not have: the check moves the day wheel onto one it has.
            VerifyDate(static_cast<int>(m_days->CurrentPage()) + 1, static_cast<int>(m_months->CurrentPage()) + 1,
                       PageYear());
        }
        // The check may have moved a wheel (a later month or day of the youngest year): what is stored is
        // what the wheels show now.
        const frame::DateTime date = ParseDate();
        m_updatingWheel = false;
        return date;
    } catch (...) {
        m_updatingWheel = false;
        throw;
    }
}

// Months are settled before days, because the number of days depends on the month that is left
// after the correction.
void BirthdayWheels::VerifyDate(int a_day, int a_month, int a_year) {
    const frame::DateTime now = LocalNow();
    const auto monthCount = static_cast<int>(m_months->ChildObjectsCount());
    const bool youngestYear = a_year + MIN_AGE_PLAYER == now.Year();
    int month = a_month;
    if (youngestYear) {
        // In June the entries 12 down to 7 go, which leaves June as the last page.
        for (int count = monthCount; count > now.Month(); --count)
            RemoveLast(*m_months);
        if (month > now.Month()) {
            m_months->ChangePage(m_months->ChildObjectsCount() - 1);
            month = now.Month();
        }
    } else {
        // Back in an older year the missing months return: with 6 left, 7 to 12 are appended.
        for (int added = monthCount + 1; added <= 12; ++added)
            AddMonth(added);
    }

    int maxDays = DaysInMonth(a_year, month);
    // In the youngest year's current month the days stop at today: on 10 June the wheel ends at 10
    // instead of 30.
    if (youngestYear && month == now.Month() && now.Day() < maxDays) maxDays = now.Day();
    for (auto count = static_cast<int>(m_days->ChildObjectsCount()); count < maxDays; ++count)
        AddEntry(*m_days, std::to_string(count + 1), std::to_string(count + 1));
    for (auto count = static_cast<int>(m_days->ChildObjectsCount()); count > maxDays; --count)
        RemoveLast(*m_days);
    // Page maxDays - 1 is the last day left: 31 with 30 days moves to page 29. A day equal to
    // maxDays is sent to the page that already names it.
    if (a_day >= maxDays) m_days->ChangePage(static_cast<std::size_t>(maxDays - 1));
}

} // namespace home
