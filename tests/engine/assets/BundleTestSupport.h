#pragma once
// Test helpers for asset bundles: payloads made in code, a small bundle of every kind, and a fixture
// with a current runtime, the engine's components and a temporary streaming-assets folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleSystem.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/EngineComponents.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/support/TemporaryFolder.h"

namespace engine::test {

inline std::vector<std::uint8_t> Bytes(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// A 4 × 4 picture whose rows are, from the top: red, green, blue, half-transparent white.
inline std::vector<std::uint8_t> StripesPng() {
    Image image{.m_width = 4, .m_height = 4, .m_pixels = {}};
    const std::uint8_t rows[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    for (const auto& row : rows)
        for (int column = 0; column < 4; ++column)
            image.m_pixels.insert(image.m_pixels.end(), row, row + 4);
    return *EncodePng(image).m_bytes;
}

inline constexpr std::string_view kHatTemplate = R"({
  "components": [
    {"type": "SphereCollider", "fields": {"m_radius": 0.25, "m_isTrigger": true}},
    {"type": "Renderer", "fields": {"m_materials": ["HatMaterial"], "m_localBounds": {"size": [0.5, 0.5, 0.5]}}}
  ],
  "children": [{"name": "Brim", "components": [{"type": "BoxCollider", "fields": {"m_size": [0.6, 0.05, 0.6]}}]}]
})";

inline constexpr std::string_view kHatMaterial = R"({"shader": "Standard", "properties": {
  "_Color": {"color": [1, 0.5, 0, 1]}, "_Glossiness": {"float": 0.25},
  "_MainTex": {"texture": "Swatch", "offset": [0.5, 0], "scale": [2, 2]}}})";

// A bundle of a template that uses a material that uses a texture, which also loads as a sprite.
inline BundleWriter HatBundle(std::string a_name) {
    BundleWriter writer(std::move(a_name));
    writer.Add("Hat", AssetKind::Template, Bytes(kHatTemplate));
    writer.Add("Swatch", AssetKind::Texture, StripesPng(), SpriteSettings{Rect(0, 0, 4, 2), Vector2{0.5f, 0.0f}, 4.0f});
    writer.Add("HatMaterial", AssetKind::Material, Bytes(kHatMaterial));
    return writer;
}

class BundleFixture : public RuntimeFixture {
protected:
    BundleFixture() {
        RegisterEngineComponents();
        StreamingAssets::SetRoot(m_folder.Path());
        std::filesystem::create_directories(StreamingAssets::BundlesFolder());
    }
    ~BundleFixture() override {
        // A bundle a test kept open would hold its name for the next test.
        for (const std::shared_ptr<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles())
            bundle->Unload(UnloadMode::KeepLoadedObjects);
        StreamingAssets::SetRoot({});
    }

    std::filesystem::path WriteBundle(const std::string& a_fileName, const std::vector<std::uint8_t>& a_bytes) {
        const std::filesystem::path file = StreamingAssets::BundlesFolder() / a_fileName;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
        return file;
    }

    // Steps frames until the operation is done, at most a_limit of them; the number stepped.
    int StepUntilDone(const IAsyncOperation& a_operation, int a_limit = 100) {
        int frames = 0;
        while (!a_operation.IsDone() && frames < a_limit) {
            m_runtime.Step();
            ++frames;
        }
        return frames;
    }

    // Opens a bundle through the streaming-assets folder, over frames.
    std::shared_ptr<AssetBundle> Open(std::string_view a_name) {
        const auto request = AssetBundle::LoadFromStreamingAssetsAsync(a_name);
        StepUntilDone(*request);
        return request->Bundle();
    }

    tests::TemporaryFolder m_folder;
};

} // namespace engine::test
