/*
 * Holds at most one open pick in process-wide state and turns a scripted answer into one call of
 * that pick's callback. GetImageFromGallery stores the callback and the size limit; the public
 * answers build a PickerResult and pass it to Answer, which closes the pick and reports. A picked
 * image is not read from anywhere: its decoded size is computed and a gradient of that size is
 * painted.
 */
#include "platform/nativeplugins/NativeGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace platform::nativeplugins {
namespace {

struct OpenPick {
    NativeGallery::Callback m_callback;
    int m_maxSize{};
};

std::optional<OpenPick>& Open() {
    static std::optional<OpenPick> s_open;
    return s_open;
}

// The pick is closed before its callback runs, so that the callback may open the next one.
bool Answer(PickerResult a_result) {
    std::optional<OpenPick>& open = Open();
    if (!open) return false;
    // Moved into a local because the reset below destroys the stored callback.
    const NativeGallery::Callback callback = std::move(open->m_callback);
    open.reset();
    if (callback) callback(a_result);
    return true;
}

PickerResult Failure(std::string_view a_error) {
    return PickerResult{false, std::string(a_error), {}};
}

// Both sides scaled by one factor so that the longer fits the maximum; never enlarged, never below 1.
std::pair<int, int> DecodedSize(int a_width, int a_height, int a_maxSize) {
    // With a maximum of 100, 4000 x 10 gives a factor of 0.025, so 10 becomes 0.25, rounds to 0
    // and is raised to 1: the result is 100 x 1.
    const double factor = std::min(1.0, static_cast<double>(a_maxSize) / std::max(a_width, a_height));
    const auto side = [factor](int a_side) { return std::max(1, static_cast<int>(std::lround(a_side * factor))); };
    return {side(a_width), side(a_height)};
}

// A picture with something in it: a diagonal gradient, so that a cut or a scale of it shows.
std::shared_ptr<engine::Texture2D> GalleryImage(int a_width, int a_height) {
    auto texture = std::make_shared<engine::Texture2D>(a_width, a_height);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height));
    // Red grows along x and green along y; at width 5, column 2 gets 2 * 255 / 4 = 127. The
    // divisor is at least 1, so a side of one pixel does not divide by zero.
    for (int y = 0; y < a_height; ++y)
        for (int x = 0; x < a_width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(a_width) + static_cast<std::size_t>(x)] =
                engine::Color32{static_cast<std::uint8_t>(x * 255 / std::max(1, a_width - 1)),
                                static_cast<std::uint8_t>(y * 255 / std::max(1, a_height - 1)), 128, 255};
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

} // namespace

void NativeGallery::GetImageFromGallery(Callback a_callback, NativeMediaType /*a_type*/, int a_maxSize) {
    if (a_maxSize < 1) throw std::invalid_argument("NativeGallery: the maximum size must be at least 1");
    // Must come before the new pick is stored, or the new one would be answered as replaced.
    AnswerFailed(REPLACED_TEXT);
    Open() = OpenPick{std::move(a_callback), a_maxSize};
}

bool NativeGallery::IsPickOpen() {
    return Open().has_value();
}

bool NativeGallery::AnswerPicked(int a_width, int a_height) {
    // Checked ahead of the open pick, so bad sides throw even when nothing is open, and an open
    // pick stays open.
    if (a_width < 1 || a_height < 1 || a_width > MAX_PICKED_SIDE || a_height > MAX_PICKED_SIDE)
        throw std::invalid_argument("NativeGallery: a picked image has sides from 1 to " +
                                    std::to_string(MAX_PICKED_SIDE) + " pixels");
    if (!IsPickOpen()) return false;
    const auto [width, height] = DecodedSize(a_width, a_height, Open()->m_maxSize);
    PickedMedia media{"Image", "gallery/picked_" + std::to_string(a_width) + "x" + std::to_string(a_height) + ".jpg",
                      "gallery/thumbnails/picked_" + std::to_string(a_width) + "x" + std::to_string(a_height) + ".jpg",
                      GalleryImage(width, height)};
    return Answer(PickerResult{true, {}, {std::move(media)}});
}

bool NativeGallery::AnswerEmpty() {
    return Answer(PickerResult{true, {}, {}});
}

bool NativeGallery::AnswerCancelled() {
    return Answer(Failure(CANCELLED_TEXT));
}

bool NativeGallery::AnswerFailed(std::string_view a_error) {
    return Answer(Failure(a_error));
}

void NativeGallery::Reset() {
    Open().reset();
}

} // namespace platform::nativeplugins
