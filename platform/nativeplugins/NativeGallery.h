#pragma once
// The native plug-in pack's gallery picker: the player picks images from the device's gallery, which the
// plug-in decodes into textures no larger than the size asked for. The headless device has no gallery:
// the open pick waits until a test or a script answers it.
//
//   NativeGallery::GetImageFromGallery([](const PickerResult& a_result) { … }, NativeMediaType::Image, 1024);
//   NativeGallery::AnswerPicked(2048, 1536);   // a test or the player: the callback gets a 1024 × 768 image
//   NativeGallery::AnswerCancelled();          // or a failed result, as the platform reports a back press
//
// One pick is open at a time: opening another answers the earlier one as failed first. Answers run the
// callback at once, on the caller's thread, which must be the main thread. Process-wide.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace platform::nativeplugins {

enum class NativeMediaType { Image };

// One picked item: its kind, where the gallery keeps it, its thumbnail and the decoded image.
struct PickedMedia {
    std::string m_type;
    std::string m_path;
    std::string m_thumbnail;
    std::shared_ptr<engine::Texture2D> m_texture;
};

struct PickerResult {
    bool m_success{};
    std::string m_errorMessage{};
    std::vector<PickedMedia> m_media{};
};

class NativeGallery {
public:
    using Callback = std::function<void(const PickerResult&)>;

    // The error texts of the two failures the platform reports by itself.
    static constexpr std::string_view CANCELLED_TEXT{"the player closed the gallery"};
    static constexpr std::string_view REPLACED_TEXT{"another pick was opened"};
    // The largest side a player's answer may name; larger images do not fit a phone's gallery.
    static constexpr int MAX_PICKED_SIDE{16384};

    NativeGallery() = delete;

    // Opens the picker for the media type; a_maxSize (at least 1) bounds both sides of the decoded image.
    static void GetImageFromGallery(Callback a_callback, NativeMediaType a_type, int a_maxSize);
    [[nodiscard]] static bool IsPickOpen();

    // Answers to the open pick; each returns false, and does nothing, when no pick is open.
    // An image of a_width × a_height pixels, decoded within the pick's maximum size keeping its shape.
    // Sides below 1 or above MAX_PICKED_SIDE throw std::invalid_argument.
    static bool AnswerPicked(int a_width, int a_height);
    // A successful pick of nothing, as some galleries report a selection cleared before closing.
    static bool AnswerEmpty();
    static bool AnswerCancelled();
    static bool AnswerFailed(std::string_view a_error);

    // No pick open; for tests.
    static void Reset();
};

} // namespace platform::nativeplugins
