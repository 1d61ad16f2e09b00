#pragma once
// A serialised reference to an asset by asset path: a texture, sprite, audio clip, material, animator
// controller, or any type whose loader is plugged into the AssetResolver.
//
//   AssetRef<Texture2D> m_background;                   // template JSON: "m_background": "Sprites/Home/Background"
//   if (m_background) Draw(*m_background);  m_background.Path();
//
// Reading resolves the path at once through the AssetResolver; a path no source answers fails the
// template with the field named; null is no asset. A small value sharing the asset; main thread only.
// A component that keeps its assets as plain shared pointers (a renderer's materials) declares a
// std::shared_ptr<T> field instead, which reads the same way and keeps no path.

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/AssetResolver.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace engine {

template <typename T> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::string a_path, std::shared_ptr<T> a_asset) : m_path(std::move(a_path)), m_asset(std::move(a_asset)) {}

    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    [[nodiscard]] T* Get() const noexcept { return m_asset.get(); }
    [[nodiscard]] const std::shared_ptr<T>& Shared() const noexcept { return m_asset; }
    [[nodiscard]] explicit operator bool() const noexcept { return m_asset != nullptr; }
    [[nodiscard]] bool operator==(std::nullptr_t) const noexcept { return m_asset == nullptr; }
    // Throws MissingReferenceError when empty.
    T& operator*() const {
        if (!m_asset) throw MissingReferenceError("this " + TypeName(typeid(T)) + " asset reference is empty");
        return *m_asset;
    }
    T* operator->() const { return &**this; }

private:
    std::string m_path{};
    std::shared_ptr<T> m_asset{};
};

namespace detail {

// The asset a field's path names, or null for a JSON null; throws for anything else or a path no source answers.
template <typename T> [[nodiscard]] std::shared_ptr<T> ReadAssetPath(const Json& a_json, const JsonPath& a_path) {
    if (a_json.is_null()) return nullptr;
    if (!a_json.is_string())
        ThrowFieldError(a_path, std::string("expected an asset path, found ") + a_json.type_name());
    const auto& path = a_json.get_ref<const Json::string_t&>();
    std::shared_ptr<T> asset = AssetResolver::Resolve<T>(path);
    if (!asset) ThrowFieldError(a_path, "no " + TypeName(typeid(T)) + " asset at \"" + path + "\"");
    return asset;
}

} // namespace detail

template <typename T> struct FieldKind<AssetRef<T>> {
    static void Read(const Json& a_json, AssetRef<T>& a_value, const JsonPath& a_path, FieldReadContext&) {
        std::shared_ptr<T> asset = detail::ReadAssetPath<T>(a_json, a_path);
        a_value = asset ? AssetRef<T>(a_json.get<std::string>(), std::move(asset)) : AssetRef<T>();
    }
};

template <typename T> struct FieldKind<std::shared_ptr<T>> {
    static void Read(const Json& a_json, std::shared_ptr<T>& a_value, const JsonPath& a_path, FieldReadContext&) {
        a_value = detail::ReadAssetPath<T>(a_json, a_path);
    }
};

} // namespace engine
