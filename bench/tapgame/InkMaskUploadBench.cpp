// The ink defence's mask (512 × 1024) rubbed by a brush of BRUSH × BRUSH texels, uploaded three ways after
// each rub: the whole mask, the full rows the brush touched, and only the rubbed block, as the defence
// uploads it. Each rub changes one texel of every row under the brush, so that the figures are the
// uploads' and not the clearing's; the ratios say what each narrower upload saves.

#include <benchmark/benchmark.h>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "tapgame/defences/DefenseInk.h"
#include "bench/support/Ratios.h"

namespace {

constexpr int BRUSH = 64;
constexpr int WIDTH = tapgame::DefenseInk::WIDTH;
constexpr int HEIGHT = tapgame::DefenseInk::HEIGHT;
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 1.0f};

// Where the i-th rub lands: a stroke that crosses the mask and wraps around it.
struct Rub {
    int m_x{};
    int m_y{};
};
Rub RubAt(std::int64_t a_rub) {
    constexpr int STEP = BRUSH / 4;
    const std::int64_t along = a_rub * STEP;
    return {static_cast<int>(along % (WIDTH - BRUSH)), static_cast<int>((along / WIDTH * STEP) % (HEIGHT - BRUSH))};
}

// Changes the rows of the brush's block, then uploads the mask as a_upload says.
template <typename Upload> void RubAndUpload(benchmark::State& a_state, Upload&& a_upload) {
    engine::Texture2D mask(WIDTH, HEIGHT);
    mask.Apply();
    std::int64_t rub = 0;
    for (auto _ : a_state) {
        const Rub at = RubAt(rub++);
        for (int y = at.m_y; y < at.m_y + BRUSH; ++y)
            mask.SetPixel(at.m_x + (y - at.m_y), y, CLEAR);
        a_upload(mask, at);
        benchmark::DoNotOptimize(mask.AppliedPixels32().data());
    }
}

void BM_InkMaskWholeUpload(benchmark::State& a_state) {
    RubAndUpload(a_state, [](engine::Texture2D& a_mask, Rub) { a_mask.Apply(); });
}
BENCHMARK(BM_InkMaskWholeUpload);

void BM_InkMaskRowsUpload(benchmark::State& a_state) {
    RubAndUpload(a_state, [](engine::Texture2D& a_mask, Rub a_at) { a_mask.Apply(0, a_at.m_y, WIDTH, BRUSH); });
}
BENCHMARK(BM_InkMaskRowsUpload);

void BM_InkMaskBlockUpload(benchmark::State& a_state) {
    RubAndUpload(a_state, [](engine::Texture2D& a_mask, Rub a_at) { a_mask.Apply(a_at.m_x, a_at.m_y, BRUSH, BRUSH); });
}
BENCHMARK(BM_InkMaskBlockUpload);

const bench::Ratio INK_WHOLE_VS_ROWS{"ink rub: whole-mask upload vs changed rows", "BM_InkMaskWholeUpload",
                                     "BM_InkMaskRowsUpload"};
const bench::Ratio INK_WHOLE_VS_BLOCK{"ink rub: whole-mask upload vs rubbed block", "BM_InkMaskWholeUpload",
                                      "BM_InkMaskBlockUpload"};
const bench::Ratio INK_ROWS_VS_BLOCK{"ink rub: changed rows vs rubbed block", "BM_InkMaskRowsUpload",
                                     "BM_InkMaskBlockUpload"};

} // namespace
