/*
 * Builds the result screens' sprites, materials, animator controllers, clips and placeholder
 * texture in code and hands them out by path. Install registers the lookup functions with the
 * AssetResolver by asset type; each lookup makes its asset on the first request for it. A lookup
 * returns null for a path it does not know and keeps what it made in a static, so later requests
 * share one object. The static maps are filled without a lock, which ties the lookups to a single
 * thread.
 */
#include "tournament/results/ResultGameAssets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetResolver.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace tournament {
namespace {

// Side in pixels of both the ticket sprites and the photo placeholder, so a change here resizes
// both.
constexpr int TICKET_SIDE = 32;

// The box waits in its idle state, mixes on "mix", then ends in its win or its loss.
constexpr std::string_view BOX_CONTROLLER_JSON{R"({
  "name": "BoxController",
  "parameters": [{"name": "mix", "type": 2}, {"name": "win", "type": 2}, {"name": "lose", "type": 2}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "length": 1.0, "loop": true, "behaviours": ["BoxAnimatorIdle"],
     "transitions": [{"destination": "Mix", "conditions": [{"mode": 0, "parameter": "mix"}], "duration": 0.1}]},
    {"name": "Mix", "length": 1.0, "loop": true, "behaviours": ["BoxAnimatorMix"],
     "transitions": [{"destination": "Win", "conditions": [{"mode": 0, "parameter": "win"}], "duration": 0.1},
                     {"destination": "Lose", "conditions": [{"mode": 0, "parameter": "lose"}], "duration": 0.1}]},
    {"name": "Win", "length": 1.0},
    {"name": "Lose", "length": 1.0}
  ]}]
})"};

// The photo animation opens on the bool "won": the winner's state, or the loser's.
constexpr std::string_view PHOTO_CONTROLLER_JSON{R"({
  "name": "PhotoController",
  "parameters": [{"name": "won", "type": 2}],
  "layers": [{"name": "Base", "states": [
    {"name": "Start", "length": 0.1,
     "transitions": [{"destination": "Winner", "conditions": [{"mode": 0, "parameter": "won"}], "duration": 0},
                     {"destination": "Loser", "conditions": [{"mode": 1, "parameter": "won"}], "duration": 0}]},
    {"name": "Winner", "length": 1.0, "behaviours": ["ZVKResultGameStateDefine", "Game_Resolution_Winner"]},
    {"name": "Loser", "length": 1.0, "behaviours": ["ZVKResultGameStateDefine", "Game_Resolution_Loser"]}
  ]}]
})"};

// A picked chest opens on "Pulsar" and stays open.
constexpr std::string_view CHEST_CONTROLLER_JSON{R"({
  "name": "ChestController",
  "parameters": [{"name": "Pulsar", "type": 2}],
  "layers": [{"name": "Base", "states": [
    {"name": "Closed", "length": 1.0, "loop": true,
     "transitions": [{"destination": "Open", "conditions": [{"mode": 0, "parameter": "Pulsar"}], "duration": 0.1}]},
    {"name": "Open", "length": 1.5}
  ]}]
})"};

// The chests' colour sets: the box and lid, the edge, the eye and the pupil of each.
struct ChestSet {
    // CHEST_SETS fills these four by position and they share a type, so reordering them would
    // still compile but swap the colours of the parts.
    engine::Color m_base;
    engine::Color m_edge;
    engine::Color m_eye;
    engine::Color m_pupil;
};
// The index is one less than the number in the path: "ResultGame/Chests/1/Base" reads entry 0.
// ChestColourAt loops to size(), so a further set needs just a new entry and a larger array size.
constexpr std::array<ChestSet, 3> CHEST_SETS{
    {{{0.85f, 0.25f, 0.3f, 1}, {0.95f, 0.8f, 0.2f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}},
     {{0.2f, 0.55f, 0.9f, 1}, {0.9f, 0.9f, 0.95f, 1}, {1, 1, 0.85f, 1}, {0.2f, 0.1f, 0.3f, 1}},
     {{0.3f, 0.75f, 0.35f, 1}, {0.6f, 0.35f, 0.15f, 1}, {0.95f, 1, 0.95f, 1}, {0.05f, 0.2f, 0.05f, 1}}}};
// Same order as the byPart array in ChestColourAt, which is read with the index found here.
constexpr std::array<std::string_view, 4> CHEST_PARTS{"Base", "Edge", "Eye", "Pupil"};
// Both names give white; another name under the mascot folder gives no material.
constexpr std::array<std::string_view, 2> MASCOT_PARTS{"Top", "Bottom"};

// Indexed like ResultGameAssets::LEAGUES, so the rows must keep that order: entry 2 is the gold
// one, {1, 0.84, 0, 1}. A league's ticket sprite and its flying-ticket material both take their
// colour from here.
constexpr std::array<engine::Color, ResultGameAssets::LEAGUES.size()> LEAGUE_COLORS{{{0.8f, 0.5f, 0.2f, 1.0f},
                                                                                     {0.75f, 0.75f, 0.78f, 1.0f},
                                                                                     {1.0f, 0.84f, 0.0f, 1.0f},
                                                                                     {0.0f, 0.66f, 0.42f, 1.0f},
                                                                                     {0.73f, 0.95f, 1.0f, 1.0f}}};

// The league's index for a path under the tickets folder, or nothing.
std::optional<std::size_t> LeagueAt(std::string_view a_path) {
    if (!a_path.starts_with(ResultGameAssets::TICKETS_FOLDER)) return std::nullopt;
    // The whole rest of the path must equal a league name, case included:
    // "ResultGame/Tickets/Gold" gives 2, while "ResultGame/Tickets/gold" gives nothing.
    const std::string_view name = a_path.substr(ResultGameAssets::TICKETS_FOLDER.size());
    for (std::size_t index = 0; index < ResultGameAssets::LEAGUES.size(); ++index)
        if (ResultGameAssets::LEAGUES[index] == name) return index;
    return std::nullopt;
}

// Fills a square texture with the league's single colour and wraps all of it in a sprite. The
// static map shares ownership, so a ticket outlives the screens that use it and is painted once
// per league.
std::shared_ptr<engine::Sprite> TicketAt(std::string_view a_path) {
    static std::map<std::size_t, std::shared_ptr<engine::Sprite>> s_tickets;
    const std::optional<std::size_t> league = LeagueAt(a_path);
    // Leaving here keeps unknown paths out of the map and makes the dereferences of league below
    // valid.
    if (!league) return nullptr;
    if (const auto found = s_tickets.find(*league); found != s_tickets.end()) return found->second;
    auto texture = std::make_shared<engine::Texture2D>(TICKET_SIDE, TICKET_SIDE);
    texture->SetPixels(
        std::vector<engine::Color>(static_cast<std::size_t>(TICKET_SIDE) * TICKET_SIDE, LEAGUE_COLORS[*league]));
    texture->Apply();
    auto sprite = engine::Sprite::Create(
        std::move(texture), engine::Rect(0.0f, 0.0f, static_cast<float>(TICKET_SIDE), static_cast<float>(TICKET_SIDE)),
        {0.5f, 0.5f});
    sprite->SetName("Ticket" + std::string(ResultGameAssets::LEAGUES[*league]));
    // The local sprite has been moved from by now, so the stored one is returned through the
    // iterator that emplace gives back.
    return s_tickets.emplace(*league, std::move(sprite)).first->second;
}

// Answers the same paths as TicketAt but for another asset type, so "ResultGame/Tickets/Gold"
// names a sprite or a material depending on the type asked for. Those who ask for the same league
// hold one shared material, so a colour changed on it shows wherever it is used.
std::shared_ptr<engine::Material> TicketMaterialAt(std::string_view a_path) {
    static std::map<std::size_t, std::shared_ptr<engine::Material>> s_materials;
    const std::optional<std::size_t> league = LeagueAt(a_path);
    if (!league) return nullptr;
    if (const auto found = s_materials.find(*league); found != s_materials.end()) return found->second;
    auto material = std::make_shared<engine::Material>(
        "Particles/Unlit", "FlyingTicket" + std::string(ResultGameAssets::LEAGUES[*league]));
    material->SetMainColor(LEAGUE_COLORS[*league]);
    return s_materials.emplace(*league, std::move(material)).first->second;
}

// A plain material of a colour with no glow, named after its path.
std::shared_ptr<engine::Material> ColourMaterial(std::string_view a_path, engine::Color a_color) {
    auto material = std::make_shared<engine::Material>("Standard", std::string(a_path));
    material->SetMainColor(a_color);
    material->SetColor("_EmissionColor", engine::Color::Black());
    return material;
}

// The colour of a chest material's path: the plain one, or a part of a set; nothing for other paths.
std::optional<engine::Color> ChestColourAt(std::string_view a_path) {
    if (!a_path.starts_with(ResultGameAssets::CHESTS_FOLDER)) return std::nullopt;
    const std::string_view name = a_path.substr(ResultGameAssets::CHESTS_FOLDER.size());
    // The plain colour has no set number in its path, so it is matched before the numbered sets.
    if (name == "Plain") return engine::Color(0.6f, 0.45f, 0.3f, 1.0f);
    for (std::size_t set = 0; set < CHEST_SETS.size(); ++set) {
        // The slash belongs to the prefix so that the number must match whole: "12/Base" does not
        // start with "1/". For "2/Eye" the second pass matches, the part "Eye" has index 2, and
        // the answer is m_eye of CHEST_SETS[1], {1, 1, 0.85, 1}.
        const std::string prefix = std::to_string(set + 1) + "/";
        if (!name.starts_with(prefix)) continue;
        const std::string_view part = name.substr(prefix.size());
        const ChestSet& colours = CHEST_SETS[set];
        const std::array<engine::Color, CHEST_PARTS.size()> byPart{colours.m_base, colours.m_edge, colours.m_eye,
                                                                   colours.m_pupil};
        // A known set with an unknown part falls out of this loop; no later prefix can match the
        // same name, so the result is nothing.
        for (std::size_t index = 0; index < CHEST_PARTS.size(); ++index)
            if (CHEST_PARTS[index] == part) return byPart[index];
    }
    return std::nullopt;
}

// Tries the chest paths first, then the mascot's, and makes a material only once a colour is
// found. The map is keyed by the full path, so the mascot's top and bottom get separate materials
// although both start white, and tinting one leaves the other alone.
std::shared_ptr<engine::Material> ChestOrMascotMaterialAt(std::string_view a_path) {
    // std::less<> lets find compare the string_view directly, without building a std::string for
    // each lookup.
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> s_materials;
    if (const auto found = s_materials.find(a_path); found != s_materials.end()) return found->second;
    std::optional<engine::Color> colour = ChestColourAt(a_path);
    if (!colour && a_path.starts_with(ResultGameAssets::MASCOT_FOLDER)) {
        const std::string_view part = a_path.substr(ResultGameAssets::MASCOT_FOLDER.size());
        if (std::find(MASCOT_PARTS.begin(), MASCOT_PARTS.end(), part) != MASCOT_PARTS.end())
            colour = engine::Color::White();
    }
    // A miss is not remembered: an unknown path runs through the same checks on every request.
    if (!colour) return nullptr;
    return s_materials.emplace(std::string(a_path), ColourMaterial(a_path, *colour)).first->second;
}

// Each controller is parsed from its JSON when its path is first asked for, and later requests get
// the same object. The statics sit inside their branches, so asking for the chest's controller
// does not parse the other two.
std::shared_ptr<engine::AnimatorController> ControllerAt(std::string_view a_path) {
    if (a_path == ResultGameAssets::CHEST_CONTROLLER) {
        static const std::shared_ptr<engine::AnimatorController> s_chest =
            engine::AnimatorController::Parse(CHEST_CONTROLLER_JSON);
        return s_chest;
    }
    if (a_path == ResultGameAssets::BOX_CONTROLLER) {
        static const std::shared_ptr<engine::AnimatorController> s_box =
            engine::AnimatorController::Parse(BOX_CONTROLLER_JSON);
        return s_box;
    }
    if (a_path == ResultGameAssets::PHOTO_CONTROLLER) {
        static const std::shared_ptr<engine::AnimatorController> s_photo =
            engine::AnimatorController::Parse(PHOTO_CONTROLLER_JSON);
        return s_photo;
    }
    return nullptr;
}

// Looks in the cache, then in the table of known clips, and makes a clip from a name and a length
// alone. WINNER_SOUND, for instance, gives a clip named "ResultWinner" that lasts 2 seconds.
std::shared_ptr<engine::AudioClip> ClipAt(std::string_view a_path) {
    struct Clip {
        // A view is enough here, as it refers to string literals that last as long as the program.
        std::string_view m_path;
        std::string_view m_name;
        float m_seconds;
    };
    static constexpr std::array<Clip, 3> clips{
        {{ResultGameAssets::MUSIC, "ResultMusic", ResultGameAssets::MUSIC_SECONDS},
         {ResultGameAssets::WINNER_SOUND, "ResultWinner", 2.0f},
         {ResultGameAssets::LOSER_SOUND, "ResultLoser", 2.0f}}};
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> s_clips;
    if (const auto found = s_clips.find(a_path); found != s_clips.end()) return found->second;
    for (const Clip& clip : clips)
        if (clip.m_path == a_path)
            return s_clips
                .emplace(std::string(a_path), std::make_shared<engine::AudioClip>(
                                                  engine::AudioClip{std::string(clip.m_name), clip.m_seconds}))
                .first->second;
    return nullptr;
}

// There is one material for all callers, so a texture set on it by one holder is seen by the
// others.
std::shared_ptr<engine::Material> PhotoMaterialAt(std::string_view a_path) {
    if (a_path != ResultGameAssets::PHOTO_MATERIAL) return nullptr;
    static const auto s_material = std::make_shared<engine::Material>("Unlit/Texture", "ResultPhoto");
    return s_material;
}

std::shared_ptr<engine::Texture2D> PlaceholderAt(std::string_view a_path) {
    if (a_path != ResultGameAssets::PHOTO_PLACEHOLDER) return nullptr;
    // Only the size is chosen; no pixels are written here, unlike the tickets' textures.
    static const auto s_placeholder = std::make_shared<engine::Texture2D>(TICKET_SIDE, TICKET_SIDE);
    return s_placeholder;
}

} // namespace

void ResultGameAssets::Install() {
    // Function-local statics are initialised once, so a second call passes over every
    // registration. They also hold the returned sources until the program ends.
    static const engine::AssetSource s_tickets = engine::AssetResolver::AddSource<engine::Sprite>(&TicketAt);
    static const engine::AssetSource s_materials =
        engine::AssetResolver::AddSource<engine::Material>(&TicketMaterialAt);
    static const engine::AssetSource s_controller =
        engine::AssetResolver::AddSource<engine::AnimatorController>(&ControllerAt);
    static const engine::AssetSource s_clips = engine::AssetResolver::AddSource<engine::AudioClip>(&ClipAt);
    static const engine::AssetSource s_photoMaterial =
        engine::AssetResolver::AddSource<engine::Material>(&PhotoMaterialAt);
    // The last of three material sources. Their paths do not overlap (tickets folder, photo
    // material, chests and mascot), so at most one of them has an answer for a path, whatever
    // order they are asked in. A new material source should keep to paths of its own.
    static const engine::AssetSource s_chestMaterials =
        engine::AssetResolver::AddSource<engine::Material>(&ChestOrMascotMaterialAt);
    static const engine::AssetSource s_placeholder =
        engine::AssetResolver::AddSource<engine::Texture2D>(&PlaceholderAt);
}

} // namespace tournament
