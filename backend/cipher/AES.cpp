/*
 * Enciphers text through OpenSSL's EVP interface and turns the bytes into Base64. Encrypt passes
 * the stored key and vector to the static EncryptStringToBytes, which checks its input, picks the
 * cipher by key length and runs the init, update and final steps on one context. The constructor
 * checks nothing, so an unusable key or vector shows only when a text is enciphered.
 */
#include "backend/cipher/AES.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* a_context) const { EVP_CIPHER_CTX_free(a_context); }
};

const EVP_CIPHER* CbcCipherFor(std::size_t a_keyBytes) {
    switch (a_keyBytes) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw std::invalid_argument("AES: the key must be 16, 24 or 32 bytes long");
    }
}

std::string Base64(const AES::Bytes& a_bytes) {
    // Four characters per started group of three bytes: 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((a_bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), a_bytes.data(),
                                        static_cast<int>(a_bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

} // namespace

AES::AES(Bytes a_key, Bytes a_iv) : m_key(std::move(a_key)), m_iv(std::move(a_iv)) {}

std::string AES::Encrypt(std::string_view a_plainText) const {
    return Base64(EncryptStringToBytes(a_plainText, m_key, m_iv));
}

AES::Bytes AES::EncryptStringToBytes(std::string_view a_plainText, const Bytes& a_key, const Bytes& a_iv) {
    if (a_plainText.empty()) throw std::invalid_argument("AES: plainText is missing");
    if (a_key.empty()) throw std::invalid_argument("AES: Key is missing");
    if (a_iv.empty()) throw std::invalid_argument("AES: IV is missing");
    if (a_iv.size() != 16) throw std::invalid_argument("AES: the IV must be 16 bytes long");
    const EVP_CIPHER* const cipher = CbcCipherFor(a_key.size());

    // The context is released on every road, also when a step fails.
    const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    // PKCS#7 always pads, so the cipher text is the plain text rounded up to the next whole block.
    Bytes cipherText(a_plainText.size() + 16);
    int length = 0;
    int finalLength = 0;
    // The chain stops at the first failing step, and final must write behind the bytes update
    // produced. For 20 bytes of text, update gives 16 and final the padded 16, so the 36-byte
    // buffer is cut to 32.
    const bool ok = context && EVP_EncryptInit_ex(context.get(), cipher, nullptr, a_key.data(), a_iv.data()) == 1 &&
                    EVP_EncryptUpdate(context.get(), cipherText.data(), &length,
                                      reinterpret_cast<const unsigned char*>(a_plainText.data()),
                                      static_cast<int>(a_plainText.size())) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), cipherText.data() + length, &finalLength) == 1;
    if (!ok) throw std::runtime_error("AES: the cipher failed");
    cipherText.resize(static_cast<std::size_t>(length + finalLength));
    return cipherText;
}

AES::Bytes AES::BytesOf(std::string_view a_text) {
    return Bytes(a_text.begin(), a_text.end());
}
