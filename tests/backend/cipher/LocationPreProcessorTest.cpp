/*
 * Checks the device text that LocationPreProcessor builds by undoing it with OpenSSL directly, so
 * that the production cipher is not used to verify itself. The random source and the device id are
 * passed in as lambdas, which makes the two inner values predictable. Open strips the outer layer
 * with Decipher, cuts the joined text at fixed markers and deciphers both parts again under the
 * same settings. The tests then compare the plain values.
 */
#include "backend/cipher/LocationPreProcessor.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace {

// The backend's side: Base64, then AES-CBC with PKCS#7 under the settings' pair.
std::string Decipher(const std::string& a_base64, const DeviceDataCipherSettings& a_settings) {
    // Base64 turns 4 characters into 3 bytes, so a buffer as long as the text is more than enough.
    std::string raw(a_base64.size(), '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(raw.data()),
                        reinterpret_cast<const unsigned char*>(a_base64.data()), static_cast<int>(a_base64.size()));
    if (decoded < 0) throw std::runtime_error("not Base64");
    // EVP_DecodeBlock counts the padding characters as zero bytes in its result, and they must go
    // or the cipher text is no longer whole blocks: 24 characters ending in "==" decode to 18,
    // less 2 is 16.
    const std::size_t padding = a_base64.ends_with("==") ? 2 : a_base64.ends_with("=") ? 1 : 0;
    raw.resize(static_cast<std::size_t>(decoded) - padding);

    // The unique_ptr frees the context on the throwing path as well.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // EVP_DecryptUpdate may write up to one block more than its input, hence the 16 spare bytes.
    std::string plain(raw.size() + 16, '\0');
    int length = 0;
    int finalLength = 0;
    // The steps depend on each other, and && stops at the first that fails. The cipher reads 16
    // bytes each from key and vector, so both settings must be at least that long. Final writes
    // behind what Update wrote and fails on bad padding, which is how a wrong key usually shows.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(a_settings.m_key.data()),
                           reinterpret_cast<const unsigned char*>(a_settings.m_iv.data())) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                          reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(raw.size())) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength) == 1;
    if (!ok) throw std::runtime_error("does not decipher");
    // Update holds back the last block until Final has checked its padding: for "12.5" length is 0
    // and finalLength 4.
    plain.resize(static_cast<std::size_t>(length + finalLength));
    return plain;
}

// The markers around the two inner texts. Base64 has no quote character, so s_middle cannot turn
// up inside an inner text.
constexpr std::string_view s_head{"{ 'location': { 'latitude': '"};
constexpr std::string_view s_middle{"', 'longitude': '"};
constexpr std::string_view s_tail{"' } }"};

struct Location {
    std::string m_latitude;
    std::string m_longitude;
};

// Deciphers the device text and the two texts inside it.
Location Open(const std::string& a_text, const DeviceDataCipherSettings& a_settings) {
    const std::string joined = Decipher(a_text, a_settings);
    EXPECT_TRUE(joined.starts_with(s_head)) << joined;
    EXPECT_TRUE(joined.ends_with(s_tail)) << joined;
    const std::size_t middle = joined.find(s_middle);
    // EXPECT lets the function go on, and ASSERT cannot be used where a value is returned. The
    // empty Location avoids cutting at a position that was not found.
    if (!joined.starts_with(s_head) || middle == std::string::npos) return {};
    const std::string latitude = joined.substr(s_head.size(), middle - s_head.size());
    const std::size_t longitudeStart = middle + s_middle.size();
    // For "12.5" and "device-4f2a" both inner texts have 24 characters: s_head takes 29, the
    // middle is at 53, the longitude starts at 70, and 99 - 5 - 70 gives 24.
    const std::string longitude = joined.substr(longitudeStart, joined.size() - s_tail.size() - longitudeStart);
    return {Decipher(latitude, a_settings), Decipher(longitude, a_settings)};
}

TEST(LocationPreProcessorTest, DeviceTextHoldsTheRandomNumberAndTheDeviceIdEachEnciphered) {
    // Zero differs from both expected limits, so the checks also fail if the random source is not
    // called.
    float drawnMin = 0.0f;
    float drawnMax = 0.0f;
    const LocationPreProcessor location(
        DeviceDataCipherSettings{},
        [&](float a_min, float a_max) {
            drawnMin = a_min;
            drawnMax = a_max;
            return 12.5f;
        },
        [] { return std::string("device-4f2a"); });

    const Location opened = Open(location.GetLocationFromGPS(), DeviceDataCipherSettings{});

    EXPECT_EQ(drawnMin, -180.0f);
    EXPECT_EQ(drawnMax, 180.0f);
    EXPECT_EQ(opened.m_latitude, "12.5");
    EXPECT_EQ(opened.m_longitude, "device-4f2a");
}

struct NumberCase {
    std::string_view m_name;
    // The number the random source returns, and the text expected for it once deciphered.
    float m_value;
    std::string m_text;
};

class LocationPreProcessorNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LocationPreProcessorNumberTest, WritesTheNumberInGeneralFormatWithSevenDigits) {
    // GetParam is static, so the lambda reaches the row without a capture.
    const LocationPreProcessor location(
        DeviceDataCipherSettings{}, [](float, float) { return GetParam().m_value; }, [] { return std::string("d"); });

    EXPECT_EQ(Open(location.GetLocationFromGPS(), DeviceDataCipherSettings{}).m_latitude, GetParam().m_text);
}

// 123.456789 is rounded to seven significant digits, not seven decimals, and the small value
// switches to an exponent of two digits.
INSTANTIATE_TEST_SUITE_P(Numbers, LocationPreProcessorNumberTest,
                         testing::Values(NumberCase{"Whole", 180.0f, "180"}, NumberCase{"Negative", -42.25f, "-42.25"},
                                         NumberCase{"SevenDigits", 123.456789f, "123.4568"},
                                         NumberCase{"Tiny", 0.000015f, "1.5E-05"}, NumberCase{"Zero", 0.0f, "0"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(LocationPreProcessorTest, OtherSettingsGiveATextOnlyTheirPairOpens) {
    const DeviceDataCipherSettings other{"STAGE_KEY_VALUE_", "STAGE_IV_VALUE__"};
    // Both processors get the same number and device id, so a difference between their texts can
    // only come from the settings.
    const auto random = [](float, float) { return 1.0f; };
    const auto deviceId = [] { return std::string("d"); };

    const std::string byDefault =
        LocationPreProcessor(DeviceDataCipherSettings{}, random, deviceId).GetLocationFromGPS();
    const std::string byOther = LocationPreProcessor(other, random, deviceId).GetLocationFromGPS();

    EXPECT_NE(byDefault, byOther);
    // Open uses the one pair for both layers, so this also shows that the inner texts follow the
    // settings given.
    EXPECT_EQ(Open(byOther, other).m_longitude, "d");
}

TEST(LocationPreProcessorTest, EmptyDeviceIdentifierFailsWithAMissingArgument) {
    const LocationPreProcessor location(
        DeviceDataCipherSettings{}, [](float, float) { return 3.0f; }, [] { return std::string(); });

    // The number is valid text, so the failure comes from the empty id; AES::Encrypt refuses empty
    // text with the same exception type.
    EXPECT_THROW((void)location.GetLocationFromGPS(), std::invalid_argument);
}

} // namespace
