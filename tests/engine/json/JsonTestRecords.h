/*
 * Supplies the record types that the JSON tests read, write and compare. Each record has a static
 * Fields() that pairs JSON names with member pointers; this list, not the order of declaration,
 * decides what is written and in which order. The defaulted comparisons let a test check a whole
 * record at once, and the member defaults show what remains when a name is absent from the text.
 */
#pragma once
// Records shaped like the game's backend records, covering every field kind the JSON utility binds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Date.h"
#include "engine/json/FieldList.h"

namespace engine::json::testrecords {

// The numbers are the JSON form, so changing one changes the text that tests expect; gold is
// written as 2.
enum class League { bronze = 0, silver = 1, gold = 2, platinum = 3, diamond = 4 };

struct Medals {
    int bronze{};
    int silver{};
    int gold{};

    // Being constexpr and static, the list needs no record; the codec applies the member pointers
    // to whichever record it handles.
    static constexpr auto Fields() {
        return FieldList(Field("bronze", &Medals::bronze), Field("silver", &Medals::silver),
                         Field("gold", &Medals::gold));
    }
    bool operator==(const Medals&) const = default;
};

struct RankingRow {
    std::string userName;
    float moneyWon{};
    League league{League::bronze};
    bool itsMe{};

    static constexpr auto Fields() {
        return FieldList(Field("userName", &RankingRow::userName), Field("moneyWon", &RankingRow::moneyWon),
                         Field("league", &RankingRow::league), Field("itsMe", &RankingRow::itsMe));
    }
    bool operator==(const RankingRow&) const = default;
};

// A base record and a derived one, as the server event records build on a common part.
struct EventData {
    std::string tapperId;
    Date createdAt{};

    static constexpr auto Fields() {
        return FieldList(Field("tapperId", &EventData::tapperId), Field("createdAt", &EventData::createdAt));
    }
    bool operator==(const EventData&) const = default;
};

struct FinishedEventData : EventData {
    std::int64_t countdownToFinish{};
    double progress{};
    // Written as a list of numbers from 0 to 255, not as text.
    std::vector<std::uint8_t> binary;
    std::vector<int> dudidByDifficulty;
    std::vector<RankingRow> participations;
    Medals medals;
    // When empty, the member is left out of the JSON rather than written as null.
    std::optional<Medals> bonus;
    // Not in the JSON form: it has no field entry.
    int cachedOnly{};

    static constexpr auto Fields() {
        // Passing the base list first joins its fields to this one, so tapperId and createdAt lead
        // the same JSON object instead of forming a nested one.
        return FieldList(EventData::Fields(), Field("countdownToFinish", &FinishedEventData::countdownToFinish),
                         Field("progress", &FinishedEventData::progress), Field("binary", &FinishedEventData::binary),
                         Field("dudidByDifficulty", &FinishedEventData::dudidByDifficulty),
                         Field("participations", &FinishedEventData::participations),
                         Field("medals", &FinishedEventData::medals), Field("bonus", &FinishedEventData::bonus));
    }
    // Compares the base part and cachedOnly as well, so a record whose cachedOnly is not 0 differs
    // from its own round trip.
    bool operator==(const FinishedEventData&) const = default;
};

// Defaults that are not zero, as some records' parameterless constructors set; a private field.
class Lives {
public:
    [[nodiscard]] int Total() const { return totalLives; }
    [[nodiscard]] const Medals& Reward() const { return reward; }

    // As a member, this function may name the private fields, and the pointers it returns work
    // outside the class. The codec therefore needs neither setters nor friendship.
    static constexpr auto Fields() {
        return FieldList(Field("totalLives", &Lives::totalLives), Field("reward", &Lives::reward),
                         Field("label", &Lives::label));
    }
    bool operator==(const Lives&) const = default;

private:
    // These values differ from zero so that a test can tell a default that was kept from a field
    // that was reset.
    int totalLives{3};
    Medals reward{1, 2, 3};
    std::string label{"lives"};
};

// One field of each narrow kind, for the range and kind tables.
struct Narrow {
    int whole{};
    std::uint8_t byte{};
    std::int64_t wide{};
    std::uint64_t wideUnsigned{};
    float real{};
    double precise{};
    bool flag{};
    std::string text;
    std::vector<int> list;
    // Value-initialised to 0, which is bronze.
    League league{};
    Date date{};

    static constexpr auto Fields() {
        // ValueCodecTest searches for "real" directly followed by "precise" in the text, so these
        // two entries must stay neighbours.
        return FieldList(Field("whole", &Narrow::whole), Field("byte", &Narrow::byte), Field("wide", &Narrow::wide),
                         Field("wideUnsigned", &Narrow::wideUnsigned), Field("real", &Narrow::real),
                         Field("precise", &Narrow::precise), Field("flag", &Narrow::flag), Field("text", &Narrow::text),
                         Field("list", &Narrow::list), Field("league", &Narrow::league), Field("date", &Narrow::date));
    }
    bool operator==(const Narrow&) const = default;
};

} // namespace engine::json::testrecords
