#pragma once

namespace frame {
class ARViewConfig;
}

namespace services {

// The AR camera rig that every screen shares: the navigator restarts it with a screen's settings or puts
// it to sleep for a screen that shows no camera.
class IARManager {
public:
    virtual ~IARManager() = default;
    IARManager(const IARManager&) = delete;
    IARManager& operator=(const IARManager&) = delete;

    virtual void RestartAR(const frame::ARViewConfig& a_config) = 0;
    virtual void SleepAR() = 0;

protected:
    IARManager() = default;
};

} // namespace services
