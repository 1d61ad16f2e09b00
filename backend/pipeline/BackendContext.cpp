/*
 * Hands out client request ids and keeps senders alive while their answers are under way.
 * AwaitAnswer files the sender's shared pointer in the held map under a fresh key, and the
 * returned hold carries that key with a weak pointer to the map. Arrived trades the key back for
 * the sender.
 */
#include "backend/pipeline/BackendContext.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <openssl/rand.h>

namespace backend {

BackendContext::BackendContext(platform::backendsdk::BackendSdk& a_sdk, ClientRequestIdSource a_ids)
    : m_sdk(a_sdk), m_ids(std::move(a_ids)) {
    if (!m_ids) throw std::invalid_argument("BackendContext: a client request id source is needed");
}

BackendContext::~BackendContext() {
    // Moved out first: a sender's ending runs with the held list already empty and every member intact.
    const Held ending = std::exchange(*m_held, {});
}

std::string BackendContext::NextClientRequestId() {
    return m_ids();
}

BackendContext::AwaitedAnswer BackendContext::AwaitAnswer(std::shared_ptr<const void> a_sender) {
    if (!a_sender) return {};
    // Keys count up from 1 and are not reused after an erase, so a copied hold used twice finds
    // nothing instead of a later sender.
    const std::uint64_t key = ++m_lastHeldKey;
    m_held->emplace(key, std::move(a_sender));
    return AwaitedAnswer(m_held, key);
}

std::shared_ptr<const void> BackendContext::AwaitedAnswer::Arrived() const {
    const std::shared_ptr<Held> held = m_held.lock();
    if (!held) return nullptr;
    const auto found = held->find(m_key);
    if (found == held->end()) return nullptr;
    // Moved out before the erase, so removing the entry cannot be what ends the sender.
    std::shared_ptr<const void> sender = std::move(found->second);
    held->erase(found);
    return sender;
}

std::string BackendContext::NewClientRequestId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("BackendContext: the secure random source gave no bytes for a client request id");
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    constexpr std::string_view digits{"0123456789abcdef"};
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits: 32 digits plus 4
        // dashes fill the reserved 36.
        if (index == 4 || index == 6 || index == 8 || index == 10) text.push_back('-');
        text.push_back(digits[bytes[index] >> 4]);
        text.push_back(digits[bytes[index] & 0x0F]);
    }
    return text;
}

} // namespace backend
