/*
 * Plugs loaders into AssetResolver and checks which one answers a path. Sources are kept per asset
 * type and asked in order until one gives a non-null result. The AssetSource handle returned by
 * AddSource keeps its loader plugged in, so a test must hold it for as long as it resolves.
 */
#include "engine/core/AssetResolver.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Clip {
    std::string m_name;
};
struct Picture {
    std::string m_name;
};

// Makes a loader that answers one path and gives null for others. The answer becomes the clip's
// name, so a test can tell which of several sources for the same path was used.
AssetResolver::Loader<Clip> ClipsNamed(std::string a_only, std::string a_answer) {
    return [only = std::move(a_only), answer = std::move(a_answer)](std::string_view a_path) -> std::shared_ptr<Clip> {
        return a_path == only ? std::make_shared<Clip>(Clip{answer}) : nullptr;
    };
}

TEST(AssetResolverTest, AsksTheSourcesOfTheTypeInOrderUntilOneAnswers) {
    const AssetSource first = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "first"));
    const AssetSource second = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "second"));
    const AssetSource other = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Tap", "other"));

    ASSERT_NE(AssetResolver::Resolve<Clip>("Audio/Jump"), nullptr);
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Jump")->m_name, "first");
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Tap")->m_name, "other");
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/None"), nullptr);
    // The same path has Clip sources, but the lookup is by type first, so Picture finds none.
    EXPECT_EQ(AssetResolver::Resolve<Picture>("Audio/Jump"), nullptr) << "sources answer only for their own type";
}

TEST(AssetResolverTest, UnplugsASourceWhenItsHandleEnds) {
    AssetSource source = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "plugged"));
    AssetSource moved = std::move(source);
    // Resetting the emptied handle must not unplug the loader, which now belongs to the other
    // handle.
    source.Reset();
    EXPECT_NE(AssetResolver::Resolve<Clip>("Audio/Jump"), nullptr) << "the moved-from handle owns nothing";
    moved.Reset();
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Jump"), nullptr);
}

TEST(AssetResolverTest, AsksASourceAddedFirstBeforeTheOnesAlreadyThere) {
    const AssetSource shared = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "shared"));
    AssetSource own = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "own"), SourceOrder::First);
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Jump")->m_name, "own");
    // Removing the front source uncovers the shared one, which stayed plugged in behind it.
    own.Reset();
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Jump")->m_name, "shared");
}

TEST(AssetResolverTest, SkipsASourceThatAnEarlierLoaderUnplugged) {
    // Declared first so the loader below can capture it by reference, but filled after that loader
    // is added, which puts it later in the asking order.
    AssetSource later;
    const AssetSource unplugging = AssetResolver::AddSource<Clip>([&later](std::string_view) -> std::shared_ptr<Clip> {
        // Runs in the middle of Resolve, so the resolver has to cope with its sources changing
        // while it goes through them.
        later.Reset();
        return nullptr;
    });
    later = AssetResolver::AddSource<Clip>(ClipsNamed("Audio/Jump", "unplugged"));
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Jump"), nullptr);
}

} // namespace
} // namespace engine
