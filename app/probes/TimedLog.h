#pragma once
// A probe component for player scripts: writes its text to the log once the scene's scaled time reaches
// a given moment, with the time and frame it saw, so that scripts can check that the clock advanced
// exactly ("expect log ready at 1.000s").
//
//   {"type": "TimedLog", "fields": {"m_text": "ready", "m_at": 1.0}}   // in a scene template
//   // at the first frame whose time is 1.0 or later: "log: ready at 1.000s, frame 60"
//
// Registered by the player's start-up step "probes"; game code never uses it. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace app {

class TimedLog : public engine::CopyableComponent<TimedLog> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_text", &TimedLog::m_text),
                                       engine::json::Field("m_at", &TimedLog::m_at));
    }

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    [[nodiscard]] double At() const noexcept { return m_at; }
    [[nodiscard]] bool HasLogged() const noexcept { return m_logged; }

protected:
    void OnFrame() override;

private:
    std::string m_text;
    double m_at{};
    bool m_logged{};
};

} // namespace app
