#pragma once
// The symmetric cipher of the device-data text: AES in CBC mode with PKCS#7 padding, the plain text taken as
// UTF-8 bytes and the result written in standard Base64 with "=" padding. The vector is fixed, so the same text
// always gives the same cipher text; the backend deciphers it with the same pair.
//
//   const AES cipher(BytesOf(settings.m_key), BytesOf(settings.m_iv));
//   const std::string base64 = cipher.Encrypt("12.5");
//
// An empty plain text, key or vector is refused with std::invalid_argument, and so is a key that is not 16, 24
// or 32 bytes long or a vector that is not 16. Any thread.

#include <string>
#include <string_view>
#include <vector>

class AES {
public:
    using Bytes = std::vector<unsigned char>;

    AES(Bytes a_key, Bytes a_iv);

    [[nodiscard]] std::string Encrypt(std::string_view a_plainText) const;
    [[nodiscard]] static Bytes EncryptStringToBytes(std::string_view a_plainText, const Bytes& a_key,
                                                    const Bytes& a_iv);
    // The UTF-8 bytes of a text, as keys and vectors are given in settings.
    [[nodiscard]] static Bytes BytesOf(std::string_view a_text);

private:
    Bytes m_key;
    Bytes m_iv;
};
