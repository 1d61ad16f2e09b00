#pragma once
// A row of a frame-by-frame table: the events of each frame, what the state reads after each frame,
// and whether the run logs a warning.
//
//   using PhaseCase = FrameSequenceCase<TouchEvent>;
//   PhaseCase{"PressHoldRelease", {{Press(0)}, {}, {Release(0)}}, {"0:Began", "0:Stationary", "0:Ended"}};
//   ExpectFrameSequence(GetParam(), m_log, [this](const auto& a_events) { Frame(a_events); }, [this] { return
//   Describe(); });

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {

template <typename Event> struct FrameSequenceCase {
    std::string_view m_name;
    std::vector<std::vector<Event>> m_frames;
    std::vector<std::string_view> m_expected;
    bool m_warns{};

    friend void PrintTo(const FrameSequenceCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

template <typename Event, typename RunFrame, typename Describe>
void ExpectFrameSequence(const FrameSequenceCase<Event>& a_case, const LogCapture& a_log, RunFrame&& a_runFrame,
                         Describe&& a_describe) {
    ASSERT_EQ(a_case.m_frames.size(), a_case.m_expected.size());
    for (std::size_t frame = 0; frame < a_case.m_frames.size(); ++frame) {
        a_runFrame(a_case.m_frames[frame]);
        EXPECT_EQ(a_describe(), a_case.m_expected[frame]) << "frame " << frame;
    }
    EXPECT_EQ(!a_log.Entries().empty(), a_case.m_warns);
}

} // namespace engine
