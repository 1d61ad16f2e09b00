// pimbo_bundle_tool: packs one folder of bundle sources into one asset-bundle file, at build time.
//
//   pimbo_bundle_tool --source data/bundles/sb_c3_s2 --output <streaming assets>/AssetBundles/sb_c3_s2
//
// The output is written beside its final place and renamed over it, so that a failed run never leaves a
// half-written bundle for the build to take as up to date. Exit status 0 on success, 1 with the reason
// on standard error otherwise, 2 for a wrong command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/bundle/BundleSources.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: pimbo_bundle_tool --source FOLDER --output FILE\n";
    return 2;
}

void WriteFile(const fs::path& a_output, const std::vector<std::uint8_t>& a_bytes) {
    if (a_output.has_parent_path()) fs::create_directories(a_output.parent_path());
    fs::path partial = a_output;
    partial += ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
        if (!stream) throw std::runtime_error(partial.string() + ": cannot be written");
    }
    fs::rename(partial, a_output);
}

} // namespace

int main(int a_argc, char** a_argv) {
    fs::path source;
    fs::path output;
    for (int index = 1; index < a_argc; ++index) {
        const std::string_view option = a_argv[index];
        if (index + 1 >= a_argc) return Usage();
        if (option == "--source")
            source = a_argv[++index];
        else if (option == "--output")
            output = a_argv[++index];
        else
            return Usage();
    }
    if (source.empty() || output.empty()) return Usage();
    try {
        const engine::BundleWriter writer = tools::ReadBundleSources(source);
        if (output.filename() != writer.BundleName()) {
            std::cerr << "pimbo_bundle_tool: " << output.string()
                      << ": a bundle's file must be named after the bundle, " << writer.BundleName() << "\n";
            return 1;
        }
        WriteFile(output, writer.Build());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pimbo_bundle_tool: " << error.what() << "\n";
        return 1;
    }
}
