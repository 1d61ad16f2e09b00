#pragma once
// How a record declares its JSON fields: once, in declaration order, each named by its JSON key.
//
//   struct Medals { int bronze{}; int silver{}; int gold{};
//       static constexpr auto Fields() { return engine::json::FieldList(engine::json::Field("bronze", &Medals::bronze),
//           engine::json::Field("silver", &Medals::silver), engine::json::Field("gold", &Medals::gold)); } };
//
// A derived record lists its base's fields first: FieldList(Base::Fields(), Field("extra", &Derived::extra)).
// Fields() must be constexpr (the codec checks at compile time that no key appears twice) and may name
// private members, since it is a member itself. Records must be default-constructible and copyable.

#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace engine::json {

// One field: its JSON key and the member that holds it (a member of Owner or of one of its bases).
template <typename Owner, typename Member> struct FieldBinding {
    using MemberType = Member;

    std::string_view m_name;
    Member Owner::*m_member{};
};

// The ordered fields of a record.
template <typename... Bindings> struct FieldSet {
    static constexpr std::size_t Size = sizeof...(Bindings);

    std::tuple<Bindings...> m_bindings;
};

template <typename Owner, typename Member>
[[nodiscard]] constexpr FieldBinding<Owner, Member> Field(std::string_view a_name, Member Owner::*a_member) {
    return FieldBinding<Owner, Member>{a_name, a_member};
}

namespace detail {
template <typename Owner, typename Member>
constexpr std::tuple<FieldBinding<Owner, Member>> AsTuple(const FieldBinding<Owner, Member>& a_binding) {
    return std::tuple<FieldBinding<Owner, Member>>(a_binding);
}
template <typename... Bindings> constexpr std::tuple<Bindings...> AsTuple(const FieldSet<Bindings...>& a_set) {
    return a_set.m_bindings;
}
template <typename Tuple> struct SetFromTuple;
template <typename... Bindings> struct SetFromTuple<std::tuple<Bindings...>> { using Type = FieldSet<Bindings...>; };
} // namespace detail

// Joins fields and whole field lists (a base record's Fields()) into one list, in argument order.
template <typename... Parts> [[nodiscard]] constexpr auto FieldList(const Parts&... a_parts) {
    auto joined = std::tuple_cat(detail::AsTuple(a_parts)...);
    return typename detail::SetFromTuple<decltype(joined)>::Type{joined};
}

// A type that declares its fields as above.
template <typename T>
concept Record = std::default_initializable<T> && requires {
    T::Fields();
};

} // namespace engine::json
