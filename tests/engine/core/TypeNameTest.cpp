/*
 * Checks the readable names made from std::type_info, in full and with the qualifiers in front of
 * the type removed. Each table row pairs a type with both expected spellings, and one test
 * compares them.
 */
#include "engine/core/TypeName.h"

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Outer {
    struct Inner {};
};

struct TypeNameCase {
    const char* m_name;
    // Held as a pointer because type_info cannot be copied; the object behind typeid lives until
    // the program ends.
    const std::type_info* m_type;
    std::string m_full;
    std::string m_unqualified;
};

class TypeNameTest : public testing::TestWithParam<TypeNameCase> {};

TEST_P(TypeNameTest, NamesTheTypeWithAndWithoutItsQualifiers) {
    const TypeNameCase& row = GetParam();
    EXPECT_EQ(TypeName(*row.m_type), row.m_full);
    EXPECT_EQ(UnqualifiedTypeName(*row.m_type), row.m_unqualified);
}

// Only the outermost name loses its qualifiers: vector drops std::, yet its arguments keep
// engine:: and std::.
INSTANTIATE_TEST_SUITE_P(
    Table, TypeNameTest,
    testing::Values(TypeNameCase{"Builtin", &typeid(int), "int", "int"},
                    TypeNameCase{"EngineType", &typeid(Texture2D), "engine::Texture2D", "Texture2D"},
                    TypeNameCase{"NestedClass", &typeid(Outer::Inner), "engine::(anonymous namespace)::Outer::Inner",
                                 "Inner"},
                    TypeNameCase{"TemplateArgumentsKeepTheirs", &typeid(std::vector<Texture2D*>),
                                 "std::vector<engine::Texture2D*, std::allocator<engine::Texture2D*> >",
                                 "vector<engine::Texture2D*, std::allocator<engine::Texture2D*> >"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine
