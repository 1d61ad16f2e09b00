/*
 * Keeps a texture's pixels in memory, bottom row first, and reads, writes, loads, encodes and
 * resizes them. Edits go to m_pixels, and Apply copies them, whole or by block, into m_applied.
 * Resizing and a successful load refresh both buffers at once, while SetPixel, SetPixels,
 * SetPixels32 and ReadPixels leave m_applied alone until the next Apply. The colour setters and
 * ReadPixels pass values through Stored, which enforces the format's alpha rule. Image files list
 * the top row first, so loading and encoding each flip the rows.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureSize.h"

namespace engine {
namespace {

static_assert(sizeof(Color32) == Image::kChannels, "pixel rows are copied between Color32 and RGBA8 bytes");

// The remainder keeps the sign of a_index in C++, so negative results are shifted up: with size 4,
// index -1 gives 3 and index 5 gives 1. a_size must be above 0 in either mode.
int WrapIndex(int a_index, int a_size, TextureWrapMode a_mode) {
    if (a_mode == TextureWrapMode::Clamp) return std::clamp(a_index, 0, a_size - 1);
    const int wrapped = a_index % a_size;
    return wrapped < 0 ? wrapped + a_size : wrapped;
}

// Brings a texture coordinate into 0..1 first, so that huge or odd values never reach an int conversion.
float FoldCoordinate(float a_t, TextureWrapMode a_mode) {
    if (!std::isfinite(a_t)) return 0.0f;
    // Repeating keeps the fractional part, so 1.25 becomes 0.25 and -0.25 becomes 0.75. A
    // coordinate of exactly 1 folds to 0 when repeating but stays 1 when clamping.
    return a_mode == TextureWrapMode::Clamp ? Mathf::Clamp01(a_t) : a_t - std::floor(a_t);
}

// A rectangle edge in whole pixels; far-off values are pinned well outside any texture.
int ToPixel(float a_value) {
    if (!std::isfinite(a_value)) return 0;
    // Clamping comes before rounding so that a huge float never reaches the integer conversion.
    constexpr float kFar = 4.0f * TextureSize::kMaxSide;
    return static_cast<int>(std::lround(std::clamp(a_value, -kFar, kFar)));
}

// A failed encoding is logged and gives an empty vector, so callers of the encoders must test for
// emptiness rather than expect an exception from here.
std::vector<std::uint8_t> BytesOrLog(EncodedImage a_encoded) {
    if (a_encoded.m_bytes) return std::move(*a_encoded.m_bytes);
    Log::Error("Texture2D: encoding failed: " + a_encoded.m_error);
    return {};
}

} // namespace

Texture2D::Texture2D(int a_width, int a_height, TextureFormat a_format, TextureMipChain a_mipChain)
    : m_mipChain(a_mipChain) {
    Reinitialize(a_width, a_height, a_format);
}

Color Texture2D::GetPixel(int a_x, int a_y) const {
    return Texel(WrapIndex(a_x, m_width, m_wrapMode), WrapIndex(a_y, m_height, m_wrapMode));
}

void Texture2D::SetPixel(int a_x, int a_y, Color a_color) {
    // Writes outside the texture are dropped, unlike reads through GetPixel, which wrap or clamp.
    if (a_x < 0 || a_y < 0 || a_x >= m_width || a_y >= m_height) return;
    m_pixels[Index(a_x, a_y)] = Stored(Color32::FromColor(a_color));
}

Color Texture2D::GetPixelBilinear(float a_u, float a_v) const {
    // Texel centres sit at half-pixel offsets: u = 0 lies between the last column and the first when
    // repeating, and on the first column when clamping.
    const float x = FoldCoordinate(a_u, m_wrapMode) * static_cast<float>(m_width) - 0.5f;
    const float y = FoldCoordinate(a_v, m_wrapMode) * static_cast<float>(m_height) - 0.5f;
    // Floor is needed because x can be negative: -0.5 must give column -1 with weight 0.5, while a
    // plain cast would give column 0 and a negative weight.
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const float tx = x - left;
    const float ty = y - bottom;
    const int x0 = static_cast<int>(left);
    const int y0 = static_cast<int>(bottom);
    // The neighbours may lie one step outside the texture, and GetPixel brings them back in. With
    // width 4 and u = 1 when clamping, x is 3.5, so columns 3 and 4 are asked for and both read
    // column 3.
    const Color lower = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color upper = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(lower, upper, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, m_width, m_height);
}

// Colours come out row by row from the block's bottom-left, the order SetPixels expects, so a
// block read here can be written back as it is.
std::vector<Color> Texture2D::GetPixels(int a_x, int a_y, int a_width, int a_height) const {
    CheckBlock("GetPixels", a_x, a_y, a_width, a_height);
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height));
    for (int y = a_y; y < a_y + a_height; ++y)
        for (int x = a_x; x < a_x + a_width; ++x)
            colors.push_back(Texel(x, y));
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> a_colors) {
    SetPixels(0, 0, m_width, m_height, a_colors);
}

void Texture2D::SetPixels(int a_x, int a_y, int a_width, int a_height, std::span<const Color> a_colors) {
    // Both checks come before the first write, so a throw leaves the pixels untouched. CheckBlock
    // also rules out negative sizes, which the casts below would turn into huge counts.
    CheckBlock("SetPixels", a_x, a_y, a_width, a_height);
    if (a_colors.size() != static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height))
        throw std::invalid_argument("Texture2D::SetPixels: " + std::to_string(a_colors.size()) +
                                    " colours for a block of " + std::to_string(a_width) + " x " +
                                    std::to_string(a_height));
    const Color* next = a_colors.data();
    for (int y = a_y; y < a_y + a_height; ++y)
        for (int x = a_x; x < a_x + a_width; ++x)
            m_pixels[Index(x, y)] = Stored(Color32::FromColor(*next++));
}

void Texture2D::SetPixels32(std::span<const Color32> a_colors) {
    if (a_colors.size() != m_pixels.size())
        throw std::invalid_argument("Texture2D::SetPixels32: " + std::to_string(a_colors.size()) +
                                    " colours for a texture of " + std::to_string(m_pixels.size()) + " pixels");
    std::transform(a_colors.begin(), a_colors.end(), m_pixels.begin(),
                   [this](Color32 a_color) { return Stored(a_color); });
}

void Texture2D::Apply() {
    m_applied = m_pixels;
}

void Texture2D::Apply(int a_x, int a_y, int a_width, int a_height) {
    CheckBlock("Apply", a_x, a_y, a_width, a_height);
    // A block copy needs buffers of equal size; when they differ, the whole texture is copied
    // instead.
    if (m_applied.size() != m_pixels.size()) {
        m_applied = m_pixels;
        return;
    }
    // A block's rows are not adjacent in memory unless it spans the full width, so each is copied
    // on its own.
    for (int y = a_y; y < a_y + a_height; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(Index(a_x, y));
        std::copy(m_pixels.begin() + row, m_pixels.begin() + row + a_width, m_applied.begin() + row);
    }
}

void Texture2D::Reinitialize(int a_width, int a_height) {
    Reinitialize(a_width, a_height, m_format);
}

void Texture2D::Reinitialize(int a_width, int a_height, TextureFormat a_format) {
    // The check precedes every change, so if it throws the texture keeps its old size and pixels.
    TextureSize::Check("Texture2D", a_width, a_height);
    m_width = a_width;
    m_height = a_height;
    m_format = a_format;
    // m_format must already be set here, because Stored reads it to choose the fill's alpha. The
    // old contents are discarded, not scaled.
    m_pixels.assign(static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_height), Stored(Color32{}));
    m_applied = m_pixels;
}

// Encodes m_pixels, so edits show up in the file even before Apply.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return BytesOrLog(EncodePng(ToImage()));
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int a_quality) const {
    return BytesOrLog(EncodeJpeg(ToImage(), a_quality));
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> a_bytes) {
    const std::string error = TryLoadImage(a_bytes);
    if (error.empty()) return true;
    Log::Warning("Texture2D::LoadImage: the image was not loaded, the texture keeps its pixels (" + error + ")");
    return false;
}

std::string Texture2D::TryLoadImage(std::span<const std::uint8_t> a_bytes) {
    const DecodedImage decoded =
        DecodeImage(a_bytes.data(), a_bytes.size(), ImageLimits{.m_maxSide = TextureSize::kMaxSide});
    // Returning before Reinitialize is what lets the texture keep its pixels when decoding fails.
    if (!decoded.m_image) return decoded.m_error;
    const Image& image = *decoded.m_image;
    // JPEG carries no alpha, so it selects the format without one; whatever else decodes becomes
    // RGBA32. The texture's previous format is replaced either way.
    const bool jpeg = DetectImageFormat(a_bytes.data(), a_bytes.size()) == ImageFormat::Jpeg;
    Reinitialize(image.m_width, image.m_height, jpeg ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    // Files list the top row first; the texture keeps the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * Image::kChannels;
    // With a height of 3, file rows 0, 1 and 2 land in texture rows 2, 1 and 0.
    for (int row = 0; row < m_height; ++row)
        std::memcpy(&m_pixels[Index(0, m_height - 1 - row)], image.m_pixels.data() + image.Offset(0, row), rowBytes);
    Apply();
    return {};
}

void Texture2D::ReadPixels(const RenderTexture& a_source, const Rect& a_area, int a_destinationX, int a_destinationY) {
    const int sourceX = ToPixel(a_area.x);
    const int sourceY = ToPixel(a_area.y);
    const int width = ToPixel(a_area.width);
    const int height = ToPixel(a_area.height);
    // Offsets within the area that land inside both the source and this texture.
    const int firstColumn = std::max({0, -sourceX, -a_destinationX});
    // Clips the area to both textures. For columns, a source x of -2, width 5, destination 0,
    // source width 10 and texture width 4 give first 2 and end 4, so source columns 0 and 1 land
    // in columns 2 and 3. When nothing overlaps, the end does not exceed the start and the loops
    // copy nothing.
    const int firstRow = std::max({0, -sourceY, -a_destinationY});
    const int endColumn = std::min({width, a_source.Width() - sourceX, m_width - a_destinationX});
    const int endRow = std::min({height, a_source.Height() - sourceY, m_height - a_destinationY});
    if (firstColumn != 0 || firstRow != 0 || endColumn != width || endRow != height)
        Log::Warning("Texture2D::ReadPixels: the area " + std::to_string(width) + " x " + std::to_string(height) +
                     " at (" + std::to_string(sourceX) + ", " + std::to_string(sourceY) +
                     ") does not fit the source or this texture; only the part inside both is copied");
    const std::span<const Color32> source = a_source.Pixels();
    for (int row = firstRow; row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column) {
            // The operands are widened before multiplying so that the product is not computed in
            // int. The clipping above keeps both sums at 0 or more.
            const std::size_t from =
                static_cast<std::size_t>(sourceY + row) * static_cast<std::size_t>(a_source.Width()) +
                static_cast<std::size_t>(sourceX + column);
            m_pixels[Index(a_destinationX + column, a_destinationY + row)] = Stored(source[from]);
        }
}

void Texture2D::ReadPixels(const Rect& a_area, int a_destinationX, int a_destinationY) {
    const RenderTexture* const active = RenderTexture::Active();
    // Without an active render texture the call only logs, and the pixels stay as they were.
    if (!active) {
        Log::Error("Texture2D::ReadPixels: no render texture is active; set one with RenderTexture::SetActive");
        return;
    }
    ReadPixels(*active, a_area, a_destinationX, a_destinationY);
}

// RGB24 pixels still occupy four channels, so their alpha is forced to 255 and reads back as
// opaque whatever the caller passed.
Color32 Texture2D::Stored(Color32 a_color) const {
    if (m_format == TextureFormat::RGB24) a_color.a = 255;
    return a_color;
}

// Does no range check of its own: GetPixel wraps the coordinates first, and GetPixels checks its
// block.
Color Texture2D::Texel(int a_x, int a_y) const {
    return m_pixels[Index(a_x, a_y)].ToColor();
}

void Texture2D::CheckBlock(const char* a_operation, int a_x, int a_y, int a_width, int a_height) const {
    // Sums in long long, as a start and length near the int limit would overflow. With size 4,
    // start 3 and length 2 reach 5 and are refused, while start 4 with length 0 passes as an empty
    // block.
    const auto inside = [](long long a_start, long long a_length, long long a_size) {
        return a_start >= 0 && a_length >= 0 && a_start + a_length <= a_size;
    };
    if (inside(a_x, a_width, m_width) && inside(a_y, a_height, m_height)) return;
    throw std::out_of_range("Texture2D::" + std::string(a_operation) + ": the block " + std::to_string(a_width) +
                            " x " + std::to_string(a_height) + " at (" + std::to_string(a_x) + ", " +
                            std::to_string(a_y) + ") is outside the " + std::to_string(m_width) + " x " +
                            std::to_string(m_height) + " texture");
}

Image Texture2D::ToImage() const {
    Image image{m_width, m_height, std::vector<std::uint8_t>(Image::ByteCount(m_width, m_height))};
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * Image::kChannels;
    for (int row = 0; row < m_height; ++row)
        std::memcpy(image.m_pixels.data() + image.Offset(0, row), &m_pixels[Index(0, m_height - 1 - row)], rowBytes);
    return image;
}

} // namespace engine
