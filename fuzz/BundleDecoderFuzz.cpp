// libFuzzer target for asset-bundle files: the manifest decoder, then every asset of a file that decodes,
// loaded as each type that can come from its kind.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPIMBO_FUZZ=ON -DPIMBO_BENCH=OFF
//   cmake --build build-fuzz --target pimbo_fuzz_bundle && build-fuzz/pimbo_fuzz_bundle -max_total_time=60
//
// Logs go to a capture, so that damaged inputs do not flood the output.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    static const bool s_registered = (engine::RegisterEngineComponents(), true);
    (void)s_registered;
    const engine::LogCapture quiet;
    const engine::BundleDecodeResult decoded = engine::DecodeBundle(a_data, a_size);
    if (!decoded.m_manifest) return 0;
    const std::shared_ptr<engine::AssetBundle> bundle =
        engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(a_data, a_data + a_size));
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->LoadAsset<engine::Template>(name);
        (void)bundle->LoadAsset<engine::Texture2D>(name);
        (void)bundle->LoadAsset<engine::Sprite>(name);
        (void)bundle->LoadAsset<engine::Material>(name);
    }
    bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
    return 0;
}
