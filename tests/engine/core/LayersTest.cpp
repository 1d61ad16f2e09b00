/*
 * Checks the fixed table of layer names and numbers in both directions, then the bit masks built
 * from it. A layer's number is its bit position in a 32-bit mask. Unknown names and numbers are
 * answered with -1 or an empty name, whereas building a mask from a number outside the range
 * throws.
 */
#include "engine/core/Layers.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LayerCase {
    // The test's own name, kept apart from the layer's because test names may not contain the
    // space in "Ignore Raycast".
    std::string m_name;
    std::string_view m_layerName;
    int m_layer;
};

// Found by the test library through the argument's type, so a failure shows the row's name.
void PrintTo(const LayerCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class LayersTableTest : public testing::TestWithParam<LayerCase> {};

TEST_P(LayersTableTest, NamesAndNumbersMatchBothWays) {
    const LayerCase& row = GetParam();
    EXPECT_EQ(Layers::NameToLayer(row.m_layerName), row.m_layer);
    EXPECT_EQ(Layers::LayerToName(row.m_layer), row.m_layerName);
}

INSTANTIATE_TEST_SUITE_P(Table, LayersTableTest,
                         testing::Values(LayerCase{"Default", "Default", 0},
                                         LayerCase{"TransparentFX", "TransparentFX", 1},
                                         LayerCase{"IgnoreRaycast", "Ignore Raycast", 2},
                                         LayerCase{"Water", "Water", 4}, LayerCase{"UI", "UI", 5},
                                         LayerCase{"Interactuable", "Interactuable", 9}, LayerCase{"Oil", "Oil", 10}),
                         [](const testing::TestParamInfo<LayerCase>& a_info) { return a_info.param.m_name; });

TEST(LayersTest, UnknownNamesAndLayers) {
    // Differs by one letter from the table's "Interactuable"; near matches do not count.
    EXPECT_EQ(Layers::NameToLayer("Interactable"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // 3 is a valid layer without a name, while 32 and -1 are outside the range.
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST(LayerMaskTest, BuildsMasksFromNamesAndLayers) {
    // The unknown name adds no bit, which leaves 32 + 512 = 544.
    const LayerMask mask = LayerMask::GetMask({"UI", "Interactuable", "NoSuchLayer"});

    EXPECT_EQ(mask.Value(), (1u << 5) | (1u << 9));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(0));
    // Beyond the mask's 32 bits, so the answer is false, not an exception.
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_EQ(LayerMask::FromLayer(5) | LayerMask::FromLayer(9), mask);
    EXPECT_EQ((~mask & LayerMask::FromLayer(9)), LayerMask::Nothing());
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_THROW((void)LayerMask::FromLayer(32), std::out_of_range);
}

} // namespace
} // namespace engine
