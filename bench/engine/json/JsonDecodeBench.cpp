// Decoding a large backend answer into records, against the bare parse of the same text: the ratio of
// the two is the cost of the depth limit and the field binding.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/json/Json.h"

namespace {

// Shaped like a general-ranking answer: a list of player rows.
struct RankingItem {
    std::string playerId;
    std::string userName;
    std::string uploadIdMain;
    std::string uploadIdThumb;
    float moneyWon{};
    int position{};
    int tappersPlayed{};
    bool isUpToDateTermsOfService{};

    // Pairs each JSON key with a member pointer. The keys are strings of their own, so renaming a
    // member leaves the text format as it was.
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("playerId", &RankingItem::playerId), Field("userName", &RankingItem::userName),
            Field("uploadIdMain", &RankingItem::uploadIdMain), Field("uploadIdThumb", &RankingItem::uploadIdThumb),
            Field("moneyWon", &RankingItem::moneyWon), Field("position", &RankingItem::position),
            Field("tappersPlayed", &RankingItem::tappersPlayed),
            Field("isUpToDateTermsOfService", &RankingItem::isUpToDateTermsOfService));
    }
};

// The outer object of the answer: a single "players" key that holds the array of rows.
struct Ranking {
    std::vector<RankingItem> players;

    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("players", &Ranking::players));
    }
};

// Builds the text from the row number alone, so every benchmark given the same count works on the
// same input. Row 3 gets "player-3", "user3", 0.75 money, position 4, 3 tappers and false, as 3 is
// odd. The values are filled in by position, so the order of RankingItem's members matters here.
std::string RankingText(int a_rows) {
    Ranking ranking;
    for (int row = 0; row < a_rows; ++row)
        ranking.players.push_back(RankingItem{
            "player-" + std::to_string(row), "user" + std::to_string(row), "upload-main-" + std::to_string(row),
            "upload-thumb-" + std::to_string(row), static_cast<float>(row) * 0.25f, row + 1, row % 50, row % 2 == 0});
    // Writes through the same field lists that decoding reads, so the keys of the text and the
    // records agree.
    return engine::json::Serialize(ranking);
}

// The baseline: the JSON library alone, with no records built. The text is made before the loop
// and stays out of the timing.
void RawParse(benchmark::State& a_state) {
    const std::string text = RankingText(static_cast<int>(a_state.range(0)));
    for (auto _ : a_state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    // Total bytes over all iterations, from which the library reports a throughput. The product is
    // taken in 64 bits, since a large text times many iterations can pass the range of an int.
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void LimitedParse(benchmark::State& a_state) {
    const std::string text = RankingText(static_cast<int>(a_state.range(0)));
    for (auto _ : a_state)
        benchmark::DoNotOptimize(engine::json::Parse(text));
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// Goes from the text to a finished Ranking in each iteration, so the creation of the strings and
// the row vector is part of the time.
void DeserializeRecords(benchmark::State& a_state) {
    const std::string text = RankingText(static_cast<int>(a_state.range(0)));
    for (auto _ : a_state)
        benchmark::DoNotOptimize(engine::json::Deserialize<Ranking>(text));
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// The opposite direction. The records are decoded once before the loop, so only the writing of the
// text is timed.
void SerializeRecords(benchmark::State& a_state) {
    const std::optional<Ranking> ranking =
        engine::json::Deserialize<Ranking>(RankingText(static_cast<int>(a_state.range(0))));
    for (auto _ : a_state)
        benchmark::DoNotOptimize(engine::json::Serialize(*ranking));
}

} // namespace

// The argument arrives as range(0), the number of rows. All four benchmarks use the same count,
// which keeps their times comparable.
BENCHMARK(RawParse)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LimitedParse)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeserializeRecords)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeRecords)->Arg(10'000)->Unit(benchmark::kMillisecond);
