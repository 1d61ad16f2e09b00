#pragma once
// Whether the device can reach the internet, and through which kind of network.
//
//   if (engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable) Sample();
//   device.SetInternetReachability(engine::NetworkReachability::ViaCarrier);   // a test on mobile data
//
// Plain values; no thread rules.

namespace engine {

enum class NetworkReachability {
    NotReachable,
    // The carrier's mobile data network.
    ViaCarrier,
    // A local-area network such as Wi-Fi.
    ViaLocalArea,
};

} // namespace engine
