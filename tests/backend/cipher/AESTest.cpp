/*
 * Pins down what AES produces under a given key and vector: known Base64 texts, the padded length
 * in bytes, and std::invalid_argument for input it refuses. The text tests go through Encrypt on a
 * cipher built from the default settings. The length tests and most refusals call the static
 * EncryptStringToBytes, which takes key and vector with the call and returns raw bytes.
 */
#include "backend/cipher/AES.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "backend/cipher/DeviceDataCipherSettings.h"

namespace {

AES DefaultCipher() {
    const DeviceDataCipherSettings settings;
    return AES(AES::BytesOf(settings.m_key), AES::BytesOf(settings.m_iv));
}

AES::Bytes DefaultKey() {
    return AES::BytesOf(DeviceDataCipherSettings{}.m_key);
}
AES::Bytes DefaultIv() {
    return AES::BytesOf(DeviceDataCipherSettings{}.m_iv);
}

// A changed default would also break the expected texts below; this test shows that the settings
// moved, not the cipher. Both values have 16 characters, the length of an AES-128 key and of one
// block.
TEST(AESTest, DefaultSettingsKeepTheValuesTheBackendExpects) {
    const DeviceDataCipherSettings settings;

    EXPECT_EQ(settings.m_key, "PIXEL_ROTA_NUBEM");
    EXPECT_EQ(settings.m_iv, "GLOBO_MARTE_ZINC");
}

// Expected texts made independently with the command-line tool: `openssl enc -aes-128-cbc -K … -iv … | base64`.
TEST(AESTest, EncryptMatchesAes128CbcWithPkcs7PaddingInBase64) {
    const AES cipher = DefaultCipher();

    EXPECT_EQ(cipher.Encrypt("Pimbo"), "9LFtwFu4CzOSKgfZv17x3w==");
    // Sixteen bytes fill a block, so padding adds a second: 32 bytes make 44 Base64 characters,
    // where "Pimbo" makes 16 bytes and 24 characters.
    EXPECT_EQ(cipher.Encrypt("sixteen bytes!!!"), "0djRy7M3bULzby/QJpNpvRllKVoPQZ+XT1amqjFR9WM=");
    EXPECT_EQ(cipher.Encrypt("A\xc3\xb1o"), "R1A8EF2A1gyCAm6Aq6UHlw=="); // "Año" as UTF-8
}

TEST(AESTest, SameTextTwiceGivesTheSameCipherText) {
    const AES cipher = DefaultCipher();

    EXPECT_EQ(cipher.Encrypt("12.5"), cipher.Encrypt("12.5"));
}

struct LengthCase {
    std::string_view m_name;
    std::size_t m_plainBytes;
    std::size_t m_cipherBytes;
};

class AESLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(AESLengthTest, PadsToTheNextWholeBlock) {
    const std::string plain(GetParam().m_plainBytes, 'p');

    EXPECT_EQ(AES::EncryptStringToBytes(plain, DefaultKey(), DefaultIv()).size(), GetParam().m_cipherBytes);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AESLengthTest,
                         testing::Values(LengthCase{"OneByte", 1, 16}, LengthCase{"FifteenBytes", 15, 16},
                                         LengthCase{"SixteenBytes", 16, 32}, LengthCase{"SeventeenBytes", 17, 32},
                                         LengthCase{"ThirtyTwoBytes", 32, 48}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(AESTest, MissingArgumentsAreRefused) {
    EXPECT_THROW((void)DefaultCipher().Encrypt(""), std::invalid_argument);
    // The other two arguments are valid, so the throw can only come from the empty one.
    EXPECT_THROW((void)AES::EncryptStringToBytes("x", {}, DefaultIv()), std::invalid_argument);
    EXPECT_THROW((void)AES::EncryptStringToBytes("x", DefaultKey(), {}), std::invalid_argument);
}

TEST(AESTest, KeyOrVectorOfAWrongLengthIsRefused) {
    EXPECT_THROW((void)AES::EncryptStringToBytes("x", AES::BytesOf("SHORT_KEY"), DefaultIv()), std::invalid_argument);
    EXPECT_THROW((void)AES::EncryptStringToBytes("x", DefaultKey(), AES::BytesOf("SHORT_IV")), std::invalid_argument);
    // A 32-byte key, the AES-256 length, is accepted too; the block stays 16 bytes whatever the
    // key length.
    EXPECT_EQ(AES::EncryptStringToBytes("x", AES::BytesOf(std::string(32, 'K')), DefaultIv()).size(), 16u);
}

} // namespace
