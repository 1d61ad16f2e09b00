#pragma once

#include <array>
#include <string_view>

namespace store {

// The in-app products of the app store, all consumable: three Dudid packs and three lives packs.
class BuyPacks {
public:
    BuyPacks() = delete;

    static constexpr std::string_view DudidPack1{"luxespack1"};
    static constexpr std::string_view DudidPack2{"luxespack2"};
    static constexpr std::string_view DudidPack3{"luxespack3"};
    static constexpr std::string_view LivesPack1{"livespack1"};
    static constexpr std::string_view LivesPack2{"livespack2"};
    static constexpr std::string_view LivesPack3{"livespack3"};

    // In the order they are registered with the store.
    static constexpr std::array<std::string_view, 6> All{DudidPack1, DudidPack2, DudidPack3,
                                                         LivesPack1, LivesPack2, LivesPack3};
};

} // namespace store
