/*
 * Answers the two arcade events from the thresholds and prizes in the settings and the level
 * records kept in the caller's account. LevelCompleted checks a report, updates or adds the record
 * of its level and credits the Dudid won, and Profile reads the same records back to show
 * progress. Which level is open is not stored but counted from those records on demand. Nothing
 * here writes to a store: the changes are made in the account that the EventCall carries.
 */
#include "localbackend/ArcadeEvents.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace localbackend {
namespace {

Json MedalsJson(std::int32_t a_bronze, std::int32_t a_silver, std::int32_t a_gold) {
    return Json{{"bronze", a_bronze}, {"silver", a_silver}, {"gold", a_gold}};
}

// Gives null for a level not played yet. The pointer leads into the account's vector, so adding a
// record afterwards can leave it dangling.
ArcadeLevelRecord* RecordOf(Account& a_account, std::int32_t a_level) {
    const auto record =
        std::find_if(a_account.m_arcadeLevels.begin(), a_account.m_arcadeLevels.end(),
                     [a_level](const ArcadeLevelRecord& a_record) { return a_record.m_level == a_level; });
    return record == a_account.m_arcadeLevels.end() ? nullptr : &*record;
}

} // namespace

void ArcadeEvents::AddTo(EventTable& a_table) const {
    // Both handlers capture this, so the object must outlive the table.
    a_table.emplace("Arcade_GetMyArcadeProfile", [this](EventCall& a_call) {
        return ScriptDataAnswer({{"myArcadeProfile", Profile(a_call.m_account)}});
    });
    a_table.emplace("Arcade_LevelCompleted", [this](EventCall& a_call) { return LevelCompleted(a_call); });
}

// Counts the thresholds the score reaches, an exact hit included: with 10, 20 and 30, a score of
// 20 gives 2. The range check keeps level − 1 a valid index.
std::int32_t ArcadeEvents::MedalOf(std::int32_t a_level, std::int32_t a_score) const {
    if (a_level < 1 || a_level > LEVELS) return 0;
    const std::array<std::int32_t, 3>& thresholds = m_settings.m_tapsToMedal.at(static_cast<std::size_t>(a_level - 1));
    return static_cast<std::int32_t>(
        std::count_if(thresholds.begin(), thresholds.end(), [a_score](std::int32_t a_to) { return a_score >= a_to; }));
}

std::int32_t ArcadeEvents::LevelUnlocked(const Account& a_account) {
    const auto withBronze =
        std::count_if(a_account.m_arcadeLevels.begin(), a_account.m_arcadeLevels.end(),
                      [](const ArcadeLevelRecord& a_record) { return a_record.m_medalAchieved > 0; });
    return std::min<std::int32_t>(LEVELS + 1, 1 + static_cast<std::int32_t>(withBronze));
}

Json ArcadeEvents::MedalsTotal(const Account& a_account) {
    std::int32_t medals[3]{};
    // A medal value includes the steps below it: gold, 3, adds one bronze, one silver and one
    // gold. The clamp keeps a stored value above 3 from indexing past the array.
    for (const ArcadeLevelRecord& record : a_account.m_arcadeLevels)
        for (std::int32_t medal = 0; medal < std::clamp(record.m_medalAchieved, 0, 3); ++medal)
            ++medals[medal];
    return MedalsJson(medals[0], medals[1], medals[2]);
}

Json ArcadeEvents::Profile(const Account& a_account) const {
    Json access = Json::array();
    for (std::int32_t level = 1; level <= LEVELS; ++level)
        access.push_back(MedalsJson(level - 1, 0, 0));
    Json levels = Json::array();
    // Records lie in the order of first play, so a copy is sorted by level and the account stays
    // as it is.
    std::vector<ArcadeLevelRecord> played = a_account.m_arcadeLevels;
    std::sort(played.begin(), played.end(), [](const ArcadeLevelRecord& a_first, const ArcadeLevelRecord& a_second) {
        return a_first.m_level < a_second.m_level;
    });
    for (const ArcadeLevelRecord& record : played)
        levels.push_back(engine::json::ToJson(record));
    Json world = Json{{"world", WORLD},
                      {"levelUnlocked", LevelUnlocked(a_account)},
                      {"tapsToMedal", TapsToMedal()},
                      {"medalsToAccess", std::move(access)},
                      {"levels", std::move(levels)}};
    return Json{{"worlds", Json::array({std::move(world)})}, {"medalsTotal", MedalsTotal(a_account)}};
}

Json ArcadeEvents::LevelCompleted(EventCall& a_call) const {
    const std::optional<std::int64_t> world = IntegerAttribute(a_call.m_attributes, "world");
    const std::optional<std::int64_t> level = IntegerAttribute(a_call.m_attributes, "level");
    const std::optional<std::int64_t> score = IntegerAttribute(a_call.m_attributes, "score");
    // An absent world compares unequal to WORLD and is refused as well. The checks all come before
    // the first change, so a refused report leaves the account untouched.
    if (world != WORLD) return PlainError("world", "the arcade has world 1 only");
    if (!level || *level < 1 || *level > LEVELS) return PlainError("level", "from 1 to 5");
    Account& account = a_call.m_account;
    if (*level > LevelUnlocked(account)) return PlainError("level", "not unlocked yet");
    if (!score || *score < 0 || *score > INT32_MAX) return PlainError("score", "from 0");
    const auto levelNumber = static_cast<std::int32_t>(*level);
    const auto scored = static_cast<std::int32_t>(*score);

    ArcadeLevelRecord* record = RecordOf(account, levelNumber);
    if (!record) {
        account.m_arcadeLevels.push_back({levelNumber, 0, 0, 0});
        record = &account.m_arcadeLevels.back();
    }
    // Copied before the update, since the answer tells the score and medal held before this
    // report.
    const std::int32_t oldMaxScore = record->m_score;
    const std::int32_t oldMedal = record->m_medalAchieved;
    const std::int32_t medal = MedalOf(levelNumber, scored);
    std::int32_t dudid = 0;
    // Pays only the steps above the medal already held: from bronze (1) to gold (3) it adds
    // entries 1 and 2, and an equal or lower medal adds nothing.
    for (std::int32_t step = oldMedal; step < medal; ++step)
        dudid += m_settings.m_medalDudid.at(static_cast<std::size_t>(step));
    record->m_score = std::max(oldMaxScore, scored);
    record->m_lastScore = scored;
    record->m_medalAchieved = std::max(oldMedal, medal);
    account.m_dudid += dudid;
    account.m_arcadeDudid += dudid;
    engine::Log::Message("LocalBackend: arcade level " + std::to_string(levelNumber) + " of world 1 scored " +
                         std::to_string(scored) + ", medal " + std::to_string(medal) + ", " + std::to_string(dudid) +
                         " Dudid");
    return ScriptDataAnswer({{"myLevelCompleted",
                              {{"dudid", dudid},
                               {"oldMaxScore", oldMaxScore},
                               {"maxScore", record->m_score},
                               {"medalType", medal},
                               {"maxMedalType", oldMedal},
                               {"tapsToMedal", TapsToMedal()}}}});
}

Json ArcadeEvents::TapsToMedal() const {
    Json thresholds = Json::array();
    for (const std::array<std::int32_t, 3>& level : m_settings.m_tapsToMedal)
        thresholds.push_back(MedalsJson(level[0], level[1], level[2]));
    return thresholds;
}

} // namespace localbackend
