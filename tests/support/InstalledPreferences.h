#pragma once
// A preference store in a fresh folder, installed as the process-wide one for the length of a test.
//
//   tests::InstalledPreferences preferences;
//   storage.Save("HomeDto", save);
//   EXPECT_TRUE(preferences.MainFileHolds("HomeDto"));   // flushed, not only in the write-ahead log

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {

class InstalledPreferences {
public:
    [[nodiscard]] engine::PreferenceStore& Store() { return m_store; }

    // Whether the store's main file, as opposed to its write-ahead log, holds the text. Writes reach the
    // log first and the main file only when the store is flushed.
    [[nodiscard]] bool MainFileHolds(std::string_view a_text) const {
        std::ifstream file(m_store.File(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return bytes.find(a_text) != std::string::npos;
    }

private:
    TemporaryFolder m_folder;
    engine::PreferenceStore m_store{m_folder.Path()};
    engine::Preferences::Installation m_installation{m_store};
};

} // namespace tests
