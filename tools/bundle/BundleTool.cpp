// pimbo_bundle_tool: packs bundle sources into asset-bundle files, at build time.
//
//   pimbo_bundle_tool --source data/bundles/<bundle> --output <streaming assets>/AssetBundles/<bundle>
//   pimbo_bundle_tool --catalogue data/catalogue/catalogue.json --items data/bundles/items
//                     --models data/bundles/models --hand-made data/bundles
//                     --output-dir <streaming assets>/AssetBundles --stamp <file>
//
// The first packs one hand-made folder; the second makes every bundle the catalogue's items need (see
// CatalogueBundles.h), refusing one whose name a hand-made folder already takes, and touches the stamp
// last, so the build reruns it only when a source changed. Each output is written beside its final
// place and renamed over it, so that a failed run never leaves a half-written bundle for the build to
// take as up to date. Exit status 0 on success, 1 with the reason on standard error otherwise, 2 for a
// wrong command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bundle/BundleSources.h"
#include "tools/bundle/CatalogueBundles.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: pimbo_bundle_tool --source FOLDER --output FILE\n"
                 "       pimbo_bundle_tool --catalogue FILE --items FOLDER --models FOLDER --hand-made FOLDER"
                 " --output-dir FOLDER --stamp FILE\n";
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

int PackFolder(const fs::path& a_source, const fs::path& a_output) {
    const engine::BundleWriter writer = tools::ReadBundleSources(a_source);
    if (a_output.filename() != writer.BundleName()) {
        std::cerr << "pimbo_bundle_tool: " << a_output.string() << ": a bundle's file must be named after the bundle, "
                  << writer.BundleName() << "\n";
        return 1;
    }
    WriteFile(a_output, writer.Build());
    return 0;
}

int MakeCatalogue(const tools::CatalogueBundleSources& a_sources, const fs::path& a_handMade,
                  const fs::path& a_outputFolder, const fs::path& a_stamp) {
    const std::vector<engine::BundleWriter> bundles = tools::MakeCatalogueBundles(a_sources);
    for (const engine::BundleWriter& writer : bundles) {
        if (fs::is_directory(a_handMade / writer.BundleName())) {
            std::cerr << "pimbo_bundle_tool: " << (a_handMade / writer.BundleName()).string()
                      << ": the catalogue makes this bundle; move what the folder adds into the generator's sources\n";
            return 1;
        }
    }
    for (const engine::BundleWriter& writer : bundles)
        WriteFile(a_outputFolder / writer.BundleName(), writer.Build());
    const std::string stamp = std::to_string(bundles.size()) + " bundles\n";
    WriteFile(a_stamp, std::vector<std::uint8_t>(stamp.begin(), stamp.end()));
    return 0;
}

} // namespace

int main(int a_argc, char** a_argv) {
    std::map<std::string, fs::path, std::less<>> options;
    for (int index = 1; index < a_argc; index += 2) {
        const std::string_view option = a_argv[index];
        if (index + 1 >= a_argc || !option.starts_with("--")) return Usage();
        options[std::string(option.substr(2))] = a_argv[index + 1];
    }
    const auto has = [&options](std::initializer_list<std::string_view> a_names) {
        if (options.size() != a_names.size()) return false;
        for (const std::string_view name : a_names)
            if (!options.contains(name) || options.find(name)->second.empty()) return false;
        return true;
    };
    try {
        if (has({"source", "output"})) return PackFolder(options["source"], options["output"]);
        if (has({"catalogue", "items", "models", "hand-made", "output-dir", "stamp"}))
            return MakeCatalogue({options["catalogue"], options["items"], options["models"]}, options["hand-made"],
                                 options["output-dir"], options["stamp"]);
        return Usage();
    } catch (const std::exception& error) {
        std::cerr << "pimbo_bundle_tool: " << error.what() << "\n";
        return 1;
    }
}
