#pragma once
// Finds assets (textures, sprites, audio clips, materials, animator controllers …) by asset path for the
// templates that refer to them. The asset-bundle and render code plug their loaders in per asset type.
//
//   AssetSource textures = AssetResolver::AddSource<Texture2D>(
//       [&bundles](std::string_view a_path) { return bundles.LoadTexture(a_path); });   // null: not mine
//   std::shared_ptr<Texture2D> icon = AssetResolver::Resolve<Texture2D>("Sprites/Home/Icon");
//
// Sources of one type are asked in the order they were added, except that a source added with
// SourceOrder::First goes before those already there (an asset bundle answers its own names first while
// one of its templates is read); the first that answers wins. A source stays plugged in while its
// AssetSource handle lives, so its owner keeps the handle as a member (before
// whatever the loader borrows, so that it goes first). Answers are not cached here: a source caches what
// it wants. Process-wide; main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

class AssetSource;

enum class SourceOrder { Last, First };

class AssetResolver {
public:
    template <typename T> using Loader = std::function<std::shared_ptr<T>(std::string_view a_path)>;

    AssetResolver() = delete;

    template <typename T>
    [[nodiscard]] static AssetSource AddSource(Loader<T> a_loader, SourceOrder a_order = SourceOrder::Last);

    // Null when no source of that type has the path.
    template <typename T> [[nodiscard]] static std::shared_ptr<T> Resolve(std::string_view a_path) {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), a_path));
    }

private:
    friend class AssetSource;
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view)>;

    [[nodiscard]] static std::uint64_t AddErased(const std::type_info& a_type, ErasedLoader a_loader,
                                                 SourceOrder a_order);
    static void Remove(std::uint64_t a_id) noexcept;
    [[nodiscard]] static std::shared_ptr<void> ResolveErased(const std::type_info& a_type, std::string_view a_path);
};

// A plugged-in source; unplugs it when it ends. Move-only.
class [[nodiscard]] AssetSource {
public:
    AssetSource() = default;
    ~AssetSource() { Reset(); }
    AssetSource(AssetSource&& a_other) noexcept : m_id(std::exchange(a_other.m_id, 0)) {}
    AssetSource& operator=(AssetSource&& a_other) noexcept {
        if (this != &a_other) {
            Reset();
            m_id = std::exchange(a_other.m_id, 0);
        }
        return *this;
    }
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;

    void Reset() noexcept {
        if (m_id != 0) AssetResolver::Remove(std::exchange(m_id, 0));
    }

private:
    friend class AssetResolver;
    explicit AssetSource(std::uint64_t a_id) : m_id(a_id) {}

    std::uint64_t m_id{};
};

template <typename T> AssetSource AssetResolver::AddSource(Loader<T> a_loader, SourceOrder a_order) {
    // The loader answers a T, so the erased pointer is always cast back to the type it was made from.
    return AssetSource(AddErased(
        typeid(T),
        [loader = std::move(a_loader)](std::string_view a_path) -> std::shared_ptr<void> { return loader(a_path); },
        a_order));
}

} // namespace engine
