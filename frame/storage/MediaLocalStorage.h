#pragma once

#include <optional>
#include <string_view>

#include "backend/media/Resource.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/storage/ILocalStorage.h"

namespace frame {

// Keeps downloaded pictures in the preference store, one JSON entry per key, flushed after every write.
// It holds no state of its own; every instance sees the same entries.
class MediaLocalStorage final : public ILocalStorage<backend::Resource> {
public:
    // Writes
    void Save(std::string_view a_key, const backend::Resource& a_resource) override;
    void Remove(std::string_view a_key) override;

    // Reads: the picture comes back under the key it was looked up with, whatever key it was stored with.
    [[nodiscard]] std::optional<backend::Resource> Get(std::string_view a_key) const override;
    [[nodiscard]] bool Contains(std::string_view a_key) const override;

private:
    ComplexLocalStorage<backend::Resource> m_entries;
};

} // namespace frame
