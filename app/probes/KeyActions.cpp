/*
 * Polls two keys each frame. The tests are independent, so if both go down in one frame the
 * address is opened before the quit is logged and requested.
 */
#include "app/probes/KeyActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace app {

void KeyActions::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) engine::Device::OpenURL(m_url);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Log::Message("quitting at frame " + std::to_string(engine::Time::FrameCount()));
        engine::Device::Quit();
    }
}

} // namespace app
