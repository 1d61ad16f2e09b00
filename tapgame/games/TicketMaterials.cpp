#include "tapgame/games/TicketMaterials.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/AssetResolver.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace tapgame {
namespace {

struct TicketEntry {
    std::string_view m_league;
    engine::Color m_color;
};

// In the order of the league numbers, Bronce 0 to Diamond 4.
constexpr std::array<TicketEntry, 5> TICKETS{{{"Bronce", engine::Color(0.80f, 0.50f, 0.20f)},
                                              {"Silver", engine::Color(0.75f, 0.75f, 0.75f)},
                                              {"Gold", engine::Color(1.00f, 0.84f, 0.00f)},
                                              {"Jade", engine::Color(0.00f, 0.66f, 0.42f)},
                                              {"Diamond", engine::Color(0.73f, 0.95f, 1.00f)}}};

std::shared_ptr<engine::Material> MaterialAt(std::string_view a_path) {
    if (!a_path.starts_with(TicketMaterials::FOLDER)) return nullptr;
    const std::string_view league = a_path.substr(TicketMaterials::FOLDER.size());
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> s_materials;
    if (const auto found = s_materials.find(league); found != s_materials.end()) return found->second;
    for (const TicketEntry& ticket : TICKETS) {
        if (ticket.m_league != league) continue;
        auto made = std::make_shared<engine::Material>(std::string(TicketMaterials::SHADER), std::string(league));
        made->SetMainColor(ticket.m_color);
        return s_materials.emplace(std::string(league), std::move(made)).first->second;
    }
    return nullptr;
}

} // namespace

void TicketMaterials::Install() {
    static const engine::AssetSource s_materials = engine::AssetResolver::AddSource<engine::Material>(&MaterialAt);
}

} // namespace tapgame
