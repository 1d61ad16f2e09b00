/*
 * Finds templates by path in three places in turn: the cache, a shipped asset bundle, then a JSON
 * file under the root. Load caches what it finds but does not remember a miss, so a later call
 * looks again. The template reader is given Load itself, so reading one template can load others;
 * the stack of paths being read turns a cycle into a TemplateError. Cache, root and stack share
 * one process-wide State.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

struct State {
    std::filesystem::path m_root;
    // std::less<> lets Load look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> m_cache;
    // The paths being read, outermost first, to refuse a template that needs itself.
    std::vector<std::string> m_loading;
};

State& TheState() {
    // Built on first use, so it is ready even for a call made during another file's static
    // initialization.
    static State s_state;
    return s_state;
}

std::string_view LastPart(std::string_view a_path) {
    // "Views/Home" gives "Home"; a path without a slash comes back whole.
    const std::size_t slash = a_path.rfind('/');
    return slash == std::string_view::npos ? a_path : a_path.substr(slash + 1);
}

// Null when there is no regular file; the text otherwise.
std::optional<std::string> ReadFile(const std::filesystem::path& a_file, std::string_view a_resourcePath) {
    std::error_code error;
    // This overload reports through the error code and does not throw, so a directory or a failed
    // query also counts as no file.
    if (!std::filesystem::is_regular_file(a_file, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(a_file, error);
    if (error)
        throw TemplateError("Template \"" + std::string(a_resourcePath) +
                            "\": cannot read its file: " + error.message());
    // Checked before the read, so an oversized file is not pulled into memory; a file of exactly
    // MAX_FILE_BYTES still passes.
    if (size > Resources::MAX_FILE_BYTES)
        throw TemplateError("Template \"" + std::string(a_resourcePath) + "\": its file of " + std::to_string(size) +
                            " bytes is larger than templates may be");
    std::ifstream stream(a_file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A stream that failed to open has its fail bit set but not its end bit, so it is reported
    // here and not taken for an empty file.
    if (!stream.good() && !stream.eof())
        throw TemplateError("Template \"" + std::string(a_resourcePath) + "\": cannot read its file");
    return text;
}

// Marks a path as being read for the length of the read.
class LoadingMark {
public:
    LoadingMark(State& a_state, std::string_view a_path) : m_state(a_state) {
        // If A is being read and needs B, and B asks for A again, the search finds A and the
        // message ends in "A" -> "B" -> "A". Paths read before the cycle began are left out.
        const auto cycle = std::find(m_state.m_loading.begin(), m_state.m_loading.end(), a_path);
        if (cycle != m_state.m_loading.end()) {
            std::string chain;
            for (auto step = cycle; step != m_state.m_loading.end(); ++step)
                chain += "\"" + *step + "\" -> ";
            throw TemplateError("Template \"" + std::string(a_path) + "\" refers back to itself: " + chain + "\"" +
                                std::string(a_path) + "\"");
        }
        m_state.m_loading.emplace_back(a_path);
    }
    // Marks nest like the ReadTemplate calls that hold them, so the last entry is this one's, also
    // while an exception unwinds. A constructor that throws has pushed nothing and runs no
    // destructor.
    ~LoadingMark() { m_state.m_loading.pop_back(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    State& m_state;
};

std::shared_ptr<const Template> ReadTemplate(State& a_state, std::string_view a_path, const std::string& a_text) {
    json::Json description;
    try {
        description = json::Parse(a_text);
    } catch (const json::JsonError& error) {
        throw TemplateError("Template \"" + std::string(a_path) + "\": " + error.what());
    }
    // Must be in place before the reader runs, since the reader can come back into Load.
    const LoadingMark mark(a_state, a_path);
    auto root = TemplateReader::Read(description, a_path, std::string(LastPart(a_path)), &Resources::Load);
    return std::make_shared<const Template>(std::string(a_path), std::move(root));
}

// The template "AssetBundles/<bundle>/<asset>" names; null for any other path and when the bundle or
// the asset is not there.
std::shared_ptr<const Template> LoadFromShippedBundle(std::string_view a_path) {
    const std::string prefix = std::string(StreamingAssets::BUNDLES_FOLDER) + "/";
    if (!a_path.starts_with(prefix)) return nullptr;
    const std::string_view rest = a_path.substr(prefix.size());
    // Only the first slash separates bundle from asset: a rest of "ui/Views/Home" means asset
    // "Views/Home" in bundle "ui".
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromStreamingAssets(rest.substr(0, slash));
    return bundle ? bundle->LoadAsset<Template>(rest.substr(slash + 1)) : nullptr;
}

} // namespace

void Resources::SetRoot(std::filesystem::path a_root) {
    State& state = TheState();
    state.m_root = std::move(a_root);
    // This also drops templates given to Add, so add them after setting the root.
    state.m_cache.clear();
}

const std::filesystem::path& Resources::Root() {
    return TheState().m_root;
}

void Resources::Add(std::shared_ptr<const Template> a_template) {
    if (!a_template) throw std::invalid_argument("Resources::Add needs a template");
    if (!IsValidPath(a_template->Path()))
        throw std::invalid_argument("\"" + a_template->Path() +
                                    "\" is not a resource path (plain relative parts joined by '/')");
    // Whoever already holds a replaced template keeps it alive through their shared_ptr.
    TheState().m_cache.insert_or_assign(a_template->Path(), std::move(a_template));
}

void Resources::Clear() {
    TheState().m_cache.clear();
}

std::size_t Resources::CachedCount() {
    return TheState().m_cache.size();
}

bool Resources::IsValidPath(std::string_view a_path) {
    if (a_path.empty() || a_path.front() == '/' || a_path.find('\\') != std::string_view::npos ||
        a_path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: for "a/" the second
    // round starts at 2, finds an empty part and refuses. For "a/b" start goes 0, 2, 4 and the
    // loop ends.
    while (start <= a_path.size()) {
        const std::size_t end = std::min(a_path.find('/', start), a_path.size());
        const std::string_view part = a_path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<const Template> Resources::Load(std::string_view a_path) {
    State& state = TheState();
    // Add and Load both check a path before caching it, so an invalid one cannot match here.
    if (const auto cached = state.m_cache.find(a_path); cached != state.m_cache.end()) return cached->second;
    if (!IsValidPath(a_path)) return nullptr;
    // A bundle's asset wins over a file of the same path under the root.
    if (std::shared_ptr<const Template> shipped = LoadFromShippedBundle(a_path)) {
        state.m_cache.insert_or_assign(std::string(a_path), shipped);
        return shipped;
    }
    // With an empty root the file name would be resolved against the working directory.
    if (state.m_root.empty()) return nullptr;
    const std::optional<std::string> text =
        ReadFile(state.m_root / (std::string(a_path) + std::string(FILE_EXTENSION)), a_path);
    if (!text) return nullptr;
    std::shared_ptr<const Template> loaded = ReadTemplate(state, a_path, *text);
    // Reached only after a complete read; a template that throws leaves no entry for its path.
    state.m_cache.insert_or_assign(std::string(a_path), loaded);
    return loaded;
}

} // namespace engine
