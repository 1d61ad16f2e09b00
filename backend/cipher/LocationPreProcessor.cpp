#include "backend/cipher/LocationPreProcessor.h"

#include <cstdio>

#include "backend/cipher/AES.h"

namespace {

// The general format of a single-precision number: up to seven significant digits, scientific notation only for
// very small or large values ("1.5E-05"), a point as the decimal separator.
std::string SinglePrecisionText(float a_value) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.7G", static_cast<double>(a_value));
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace

LocationPreProcessor::LocationPreProcessor(DeviceDataCipherSettings a_settings, RandomRange a_random,
                                           DeviceIdSource a_deviceId)
    : m_settings(std::move(a_settings)), m_random(std::move(a_random)), m_deviceId(std::move(a_deviceId)) {}

std::string LocationPreProcessor::GetLocationFromGPS() const {
    const AES cipher(AES::BytesOf(m_settings.m_key), AES::BytesOf(m_settings.m_iv));
    const std::string latitude = cipher.Encrypt(SinglePrecisionText(m_random(-180.0f, 180.0f)));
    const std::string longitude = cipher.Encrypt(m_deviceId());
    return cipher.Encrypt("{ 'location': { 'latitude': '" + latitude + "', 'longitude': '" + longitude + "' } }");
}
