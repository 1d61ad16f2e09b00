#pragma once
// Builds the enciphered device text of "Tapper_SubscribeToTapper": a random number and the device's
// identifier, each enciphered, joined into a small text that is enciphered once more, all with the settings'
// key and vector.
//
//   const LocationPreProcessor location(settings, [&random](float a_min, float a_max) { return random.Range(a_min,
//   a_max); },
//                                       [&device] { return device.UniqueIdentifier(); });
//   request.SetString("location", location.GetLocationFromGPS());
//
// A device that reports an empty identifier makes GetLocationFromGPS throw std::invalid_argument.
// Main thread (it reads the engine's random source and device).

#include <functional>
#include <string>

#include "backend/cipher/DeviceDataCipherSettings.h"

class LocationPreProcessor {
public:
    // A number drawn uniformly from a_min to a_max, both ends included.
    using RandomRange = std::function<float(float a_min, float a_max)>;
    using DeviceIdSource = std::function<std::string()>;

    LocationPreProcessor(DeviceDataCipherSettings a_settings, RandomRange a_random, DeviceIdSource a_deviceId);

    [[nodiscard]] std::string GetLocationFromGPS() const;

private:
    DeviceDataCipherSettings m_settings;
    RandomRange m_random;
    DeviceIdSource m_deviceId;
};
