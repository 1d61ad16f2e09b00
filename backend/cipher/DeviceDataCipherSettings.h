#pragma once
// The key and initialisation vector of the device-data cipher, as settings of the build rather than constants
// of the code. Each is a text whose UTF-8 bytes are the key (16, 24 or 32 bytes) or the vector (16 bytes).
//
//   DeviceDataCipherSettings settings;                 // the values the backend expects by default
//   settings.m_key = configuration.DeviceDataKey();    // or those of another environment
//
// Plain copyable record.

#include <string>

struct DeviceDataCipherSettings {
    std::string m_key{"PIXEL_ROTA_NUBEM"};
    std::string m_iv{"GLOBO_MARTE_ZINC"};
};
