#pragma once
// The player's printed lines, each with a stable prefix that scripts and tests read: "expect: ok …",
// "error: line 3: …"; the engine's log lines ("log: …") are printed by the engine's log itself.
//
//   a_session.Output().Line("expect", "ok log Player started");
//   a_session.Output().Line("screen", route);
//
// Lines go to standard output, flushed at once, so that they interleave with the log in the order things
// happened. Main thread only.

#include <string_view>

namespace app {

class PlayerOutput {
public:
    void Line(std::string_view a_prefix, std::string_view a_text);
};

} // namespace app
