#include "backend/media/Resource.h"

#include <utility>

namespace backend {

Resource::Resource(std::string a_key, std::vector<std::uint8_t> a_binary)
    : m_key(std::move(a_key)), m_binary(std::move(a_binary)) {}

bool Resource::HasContent() const {
    return !m_key.empty() && !m_binary.empty();
}

} // namespace backend
