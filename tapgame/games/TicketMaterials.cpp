/*
 * Serves one material per entry of a fixed league table through the asset resolver, each built by
 * MakeMaterial from the shared ticket shader and the entry's colour.
 */
#include "tapgame/games/TicketMaterials.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/AssetFolder.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace tapgame {
namespace {

struct TicketEntry {
    // A view of a string literal, which lets the table be constexpr; MakeMaterial copies it into a
    // string for the material.
    std::string_view m_name; // the league
    engine::Color m_color;
};

// In the order of the league numbers, Bronce 0 to Diamond 4.
constexpr std::array<TicketEntry, 5> TICKETS{{{"Bronce", engine::Color(0.80f, 0.50f, 0.20f)},
                                              {"Silver", engine::Color(0.75f, 0.75f, 0.75f)},
                                              {"Gold", engine::Color(1.00f, 0.84f, 0.00f)},
                                              {"Jade", engine::Color(0.00f, 0.66f, 0.42f)},
                                              {"Diamond", engine::Color(0.73f, 0.95f, 1.00f)}}};

std::shared_ptr<engine::Material> MakeMaterial(const TicketEntry& a_ticket) {
    auto material =
        std::make_shared<engine::Material>(std::string(TicketMaterials::SHADER), std::string(a_ticket.m_name));
    material->SetMainColor(a_ticket.m_color);
    return material;
}

} // namespace

void TicketMaterials::Install() {
    // A function-local static is initialised on the first call only and lives until the process
    // ends, so the source it holds is set up once.
    static const engine::AssetSource s_materials =
        engine::ServeAssetFolder<engine::Material>(FOLDER, TICKETS, &MakeMaterial);
}

} // namespace tapgame
