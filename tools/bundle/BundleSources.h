#pragma once
// Reads the sources of one bundle, a folder of data/bundles named after the bundle, into a BundleWriter:
// what pimbo_bundle_tool packs at build time.
//
//   engine::BundleWriter writer = tools::ReadBundleSources("data/bundles/sb_c3_s2");
//   WriteFile(streamingAssets / "AssetBundles" / writer.BundleName(), writer.Build());
//
// The folder holds, each part optional:
//   templates/<asset>.json          an object template (the template JSON of engine/core/TemplateReader.h)
//   textures/<asset>.png            a picture, loadable as a texture or a sprite;
//   textures/<asset>.sprite.json    its sprite settings: {"rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit": 100}
//   materials/<asset>.json          {"shader": name, "properties": {…}} (see engine/assets/BundleFormat.h)
//   controllers/<asset>.json        an animator controller as data
//   clips.json                      [{"name": asset, "length": seconds, "frequency": 44100, "channels": 2}, …]
// Assets are named after their files and added in this order: templates, textures, materials,
// controllers, clips, each group sorted by name, so that the same sources always make the same bytes.
// Every file is checked as far as the tool can: JSON parses, PNGs decode, sprite rectangles lie inside
// their picture, clips have a non-negative length and positive rates, nothing else is in the folder.
// Whether a template's components and fields exist is checked when the game loads it, since the tool
// does not know the game's component types. Throws BundleSourceError naming the file and the problem.

#include <filesystem>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/assets/BundleWriter.h"

namespace tools {

class BundleSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] engine::BundleWriter ReadBundleSources(const std::filesystem::path& a_folder);

// Adds the parts of a folder laid out as above to a bundle being made elsewhere (the catalogue's
// generated bundles take their models' materials and sounds from such folders), with the same checks.
void AddBundleSourceParts(engine::BundleWriter& a_writer, const std::filesystem::path& a_folder);

// One picture laid out as in textures/ above (its .sprite.json beside it when it has one), and one
// material file as in materials/, each named after its file and checked as above.
void AddTextureSource(engine::BundleWriter& a_writer, const std::filesystem::path& a_picture);
void AddMaterialSource(engine::BundleWriter& a_writer, const std::filesystem::path& a_file);

// The payload of a clip asset: its length in seconds and its sample format.
[[nodiscard]] std::vector<std::uint8_t> ClipPayload(float a_length, std::uint64_t a_frequency,
                                                    std::uint64_t a_channels);

} // namespace tools
