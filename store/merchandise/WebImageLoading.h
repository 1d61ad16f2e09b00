#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ServiceSlot.h"

namespace engine {
class Component;
class Sprite;
class WebClient;
} // namespace engine

namespace store {

// Photos of the hosted shop by URL, downloaded once per run and then served from memory to the mosaic,
// the product page and the cart.
//
//   engine::ServiceSlot<engine::WebClient>::Installation web(client);   // the app installs its own
//   WebImageLoading::LoadImage(*this, url, [this](auto a_sprite) { Show(a_sprite); }, [this] { ShowBroken(); });
//
// The load is a routine started on the asking component, so its callbacks never run once that component
// is disabled or gone. Loads of a URL that is downloading already wait for that download instead of
// starting another; a download that no load waits for any more is abandoned. A network or HTTP error, or bytes that are
// no picture, are logged as a warning and fail the load; nothing is cached for them, so a later load tries again. The
// cache is never emptied. Main thread only.
class WebImageLoading {
public:
    using Success = std::function<void(const std::shared_ptr<engine::Sprite>& a_sprite)>;
    using Failure = std::function<void()>;
    using WebSlot = engine::ServiceSlot<engine::WebClient>;

    static constexpr float PIXELS_PER_UNIT{100.0f};

    WebImageLoading() = delete;

    static void LoadImage(engine::Component& a_owner, const std::string& a_url, Success a_success, Failure a_failure);
    // The sprite of a URL loaded before, or null.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Cached(const std::string& a_url);
    // Downloads running now, one per URL.
    [[nodiscard]] static std::size_t DownloadsInFlight();
};

} // namespace store
