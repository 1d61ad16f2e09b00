#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
#include "tapgame/defences/DefenseType.h"

namespace tapgame {

class IDefense;

// The component on every accessory template, which says what the accessory does to the character and
// which defence it carries.
//
//   OutfitTop& worn = pimbo.ActualTop();   // an instance of the loaded template
//   worn.SetLocked(true);                   // a defence that must keep the piece: dressing leaves the slot
//
// The templates in a loaded outfit are shared by every screen through the bundle store and never change;
// only worn instances are locked, so a lock ends with the piece that carries it. Main thread only.
class OutfitPart : public engine::Component {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_type", &OutfitPart::m_type),
                                       engine::json::Field("Locked", &OutfitPart::m_locked));
    }

    // While true on the worn piece, dressing leaves its slot unchanged.
    [[nodiscard]] bool Locked() const noexcept { return m_locked; }
    void SetLocked(bool a_locked) noexcept { m_locked = a_locked; }
    // The defence the accessory carries.
    [[nodiscard]] DefenseType GetDefenseType() const noexcept { return m_type; }
    void SetDefenseType(DefenseType a_type) noexcept { m_type = a_type; }
    // A new defence of the kind the accessory carries; null for None. Throws std::out_of_range for an id
    // the game does not know.
    [[nodiscard]] std::unique_ptr<IDefense> GetDefense() const;

protected:
    OutfitPart() = default;
    OutfitPart(const OutfitPart&) = default;

private:
    bool m_locked{};
    DefenseType m_type{DefenseType::None};
};

// A top: a hat that sits on the bare top, or a half that replaces it, maybe with its own ears and eyes.
class OutfitTop final : public engine::CopyableComponent<OutfitTop, OutfitPart> {
public:
    enum class Type : int { TopHalf = 0, Hat = 1 };

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(OutfitPart::SerializedFields(), Field("HatType", &OutfitTop::m_hatType),
                                       Field("CustomEars", &OutfitTop::m_customEars),
                                       Field("CustomEyes", &OutfitTop::m_customEyes));
    }

    [[nodiscard]] Type HatType() const noexcept { return m_hatType; }
    [[nodiscard]] bool CustomEars() const noexcept { return m_customEars; }
    [[nodiscard]] bool CustomEyes() const noexcept { return m_customEyes; }
    void SetLook(Type a_hatType, bool a_customEars, bool a_customEyes) noexcept {
        m_hatType = a_hatType;
        m_customEars = a_customEars;
        m_customEyes = a_customEyes;
    }

private:
    Type m_hatType{Type::TopHalf};
    bool m_customEars{};
    bool m_customEyes{};
};

// A bottom, which may replace the bare bottom and the mouth.
class OutfitBottom final : public engine::CopyableComponent<OutfitBottom, OutfitPart> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(OutfitPart::SerializedFields(),
                                       Field("CustomBottom", &OutfitBottom::m_customBottom),
                                       Field("CustomMouth", &OutfitBottom::m_customMouth));
    }

    [[nodiscard]] bool CustomBottom() const noexcept { return m_customBottom; }
    [[nodiscard]] bool CustomMouth() const noexcept { return m_customMouth; }
    void SetLook(bool a_customBottom, bool a_customMouth) noexcept {
        m_customBottom = a_customBottom;
        m_customMouth = a_customMouth;
    }

private:
    bool m_customBottom{};
    bool m_customMouth{};
};

// A pet, which hangs from the character's pet anchor.
class OutfitPet final : public engine::CopyableComponent<OutfitPet, OutfitPart> {
public:
    static auto SerializedFields() { return OutfitPart::SerializedFields(); }
};

} // namespace tapgame

template <> struct engine::EnumNames<tapgame::OutfitTop::Type> {
    static constexpr std::array<std::pair<std::string_view, tapgame::OutfitTop::Type>, 2> VALUES{
        {{"TopHalf", tapgame::OutfitTop::Type::TopHalf}, {"Hat", tapgame::OutfitTop::Type::Hat}}};
};
