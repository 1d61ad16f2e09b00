/*
 * Maps each real kind of rubbish to its fixed display name, throwing for None or a value outside
 * the enum.
 */
#include "arcade/recycle/TrashType.h"

#include <stdexcept>

namespace arcade {

const char* TrashTypeName(TrashType a_type) {
    switch (a_type) {
    case TrashType::Plastic:
        return "Plastic";
    case TrashType::Bio:
        return "Bio";
    case TrashType::Glass:
        return "Glass";
    case TrashType::Paper:
        return "Paper";
    default:
        throw std::out_of_range("a_type");
    }
}

} // namespace arcade
