/*
 * Checks that a data folder keeps one device identifier: created on first use, read back
 * afterwards and replaced when its file is damaged. The tests write and read the identifier file
 * directly to compare it with what LoadOrCreate returns. Further cases cover concurrent starts, a
 * folder that cannot be made, and the accepted form of an identifier.
 */
#include "engine/device/DeviceIdentifier.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/DeviceState.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/storage/StorageError.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class DeviceIdentifierTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path File() const { return m_folder.Path() / DeviceIdentifier::FileName; }

    // The temporary stream closes at the end of the statement, so the content is in the file
    // before the next line runs. Binary mode keeps line endings exactly as given.
    void Keep(std::string_view a_content) const { std::ofstream(File(), std::ios::binary) << a_content; }

    [[nodiscard]] std::string Kept() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    tests::TemporaryFolder m_folder;
};

TEST_F(DeviceIdentifierTest, AFreshDeviceOnTheSameFolderReportsTheSameIdentifier) {
    std::string first;
    {
        const DeviceState device(m_folder.Path());
        first = device.UniqueIdentifier();
    }
    const DeviceState again(m_folder.Path());
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(first));
    EXPECT_EQ(again.UniqueIdentifier(), first);
    EXPECT_EQ(Kept(), first + "\n");
}

TEST_F(DeviceIdentifierTest, DevicesOnDifferentFoldersReportDifferentIdentifiers) {
    const tests::TemporaryFolder other;
    EXPECT_NE(DeviceIdentifier::LoadOrCreate(m_folder.Path()), DeviceIdentifier::LoadOrCreate(other.Path()));
}

// Listing the whole folder also catches a helper file left behind by the write. Both missing
// levels, nested and data, have to be created on the way.
TEST_F(DeviceIdentifierTest, CreatesTheDataFolderAndLeavesNoOtherFile) {
    const std::filesystem::path folder = m_folder.Path() / "nested" / "data";
    const std::string identifier = DeviceIdentifier::LoadOrCreate(folder);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{std::string(DeviceIdentifier::FileName)});
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(folder), identifier);
}

TEST_F(DeviceIdentifierTest, AKeptIdentifierIsReportedAsItIs) {
    // The file ends in a Windows line ending, which must neither count as damage nor show up in
    // the result.
    Keep("0123456789abcdef0123456789abcdef\r\n");
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(m_folder.Path()), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceIdentifierTest, ProcessesStartingTogetherAgreeOnOneIdentifier) {
    constexpr int s_starters = 8;
    std::vector<std::string> identifiers(s_starters);
    {
        // Threads stand in for the processes. Each writes only its own slot of a vector sized
        // beforehand, so they need no lock, and the jthreads join at the end of this block, before
        // the slots are read.
        std::vector<std::jthread> starters;
        for (int index = 0; index < s_starters; ++index)
            starters.emplace_back([&, index] { identifiers[index] = DeviceIdentifier::LoadOrCreate(m_folder.Path()); });
    }
    EXPECT_EQ(std::set<std::string>(identifiers.begin(), identifiers.end()).size(), 1u);
    EXPECT_EQ(Kept(), identifiers.front() + "\n");
}

TEST_F(DeviceIdentifierTest, AFolderThatCannotBeMadeIsAStorageError) {
    // A plain file now sits where the parent of the requested folder should be, so creating the
    // folder has to fail.
    Keep("a file where the folder should be");
    EXPECT_THROW(static_cast<void>(DeviceIdentifier::LoadOrCreate(File() / "data")), StorageError);
}

struct DamagedCase {
    std::string_view m_name;
    // An owning string, since the rows are built from temporaries such as the 100000-character
    // one; a view would dangle.
    std::string m_content;

    friend void PrintTo(const DamagedCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class DamagedIdentifierTest : public DeviceIdentifierTest, public testing::WithParamInterface<DamagedCase> {};

// The capture starts before the load so that it sees the warning. The second load must return the
// same value, which shows that the new identifier reached the file and was not just made up for
// the caller.
TEST_P(DamagedIdentifierTest, IsReplacedByANewOneWithAWarning) {
    Keep(GetParam().m_content);
    const LogCapture log;
    const std::string identifier = DeviceIdentifier::LoadOrCreate(m_folder.Path());
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(identifier));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not hold a device identifier; a new identifier replaces it"));
    EXPECT_EQ(DeviceIdentifier::LoadOrCreate(m_folder.Path()), identifier);
}

// Binary passes its length of 10 because it begins with a zero byte, where a plain C string would
// end. TwoIdentifiers shows that a good first line is not enough: the file must hold one
// identifier and nothing more.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedIdentifierTest,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"CutShort", "0123456789abcdef"},
                    DamagedCase{"UpperCase", "0123456789ABCDEF0123456789ABCDEF"},
                    DamagedCase{"TwoIdentifiers", "0123456789abcdef0123456789abcdef\n0123456789abcdef0123456789abcdef"},
                    DamagedCase{"Binary", std::string("\0\xff\x01garbage", 10)},
                    DamagedCase{"Huge", std::string(100000, 'a')}),
    kRowName);

struct FormCase {
    std::string_view m_name;
    std::string_view m_identifier;
    bool m_wellFormed{};

    friend void PrintTo(const FormCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class IdentifierFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(IdentifierFormTest, AcceptsOnlyThirtyTwoLowerCaseHexDigits) {
    EXPECT_EQ(DeviceIdentifier::IsWellFormed(GetParam().m_identifier), GetParam().m_wellFormed);
}

// Blank and NotHex have the right length of 32 and fail on a single character, while OneShort and
// OneLong use valid digits and fail on length alone.
INSTANTIATE_TEST_SUITE_P(Table, IdentifierFormTest,
                         testing::Values(FormCase{"Digits", "0123456789abcdef0123456789abcdef", true},
                                         FormCase{"Empty", "", false},
                                         FormCase{"OneShort", "0123456789abcdef0123456789abcde", false},
                                         FormCase{"OneLong", "0123456789abcdef0123456789abcdef0", false},
                                         FormCase{"NotHex", "0123456789abcdef0123456789abcdeg", false},
                                         FormCase{"Blank", "0123456789abcdef 123456789abcdef", false}),
                         kRowName);

TEST(DeviceIdentifierGenerateTest, MakesWellFormedIdentifiersThatDiffer) {
    const std::string first = DeviceIdentifier::Generate();
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(first));
    EXPECT_NE(DeviceIdentifier::Generate(), first);
}

} // namespace
} // namespace engine
