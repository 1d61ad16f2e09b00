/*
 * Translates between asset kinds and their manifest spellings through one shared table, so both
 * directions agree; names match exactly, including case.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<AssetKind, std::string_view>, 5> kNames{
    {{AssetKind::Template, "template"},
     {AssetKind::Texture, "texture"},
     {AssetKind::Material, "material"},
     {AssetKind::AudioClip, "audioClip"},
     {AssetKind::AnimatorController, "animatorController"}}};

} // namespace

std::string_view AssetKindName(AssetKind a_kind) {
    for (const auto& [kind, name] : kNames)
        if (kind == a_kind) return name;
    // Reached only by a value with no row in kNames, such as a kind added to the enum alone.
    return "unknown";
}

std::optional<AssetKind> AssetKindFromName(std::string_view a_name) {
    for (const auto& [kind, name] : kNames)
        if (name == a_name) return kind;
    return std::nullopt;
}

} // namespace engine
