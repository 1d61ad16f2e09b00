/*
 * Exercises the PNG and JPEG encoders and decoders with round trips, hand-built files, size
 * limits, garbage, truncation and single-byte damage. Helpers generate repeatable pictures and
 * assemble or patch file bytes, and the tests pass those bytes to the decoders. A result carries
 * either an image or a non-empty error text, and the failure tests check for both the absent image
 * and the text. The parameter tables build their files before the tests run, so a failure inside a
 * helper can be reported outside any single test.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cstdio>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Seeded noise: the standard fixes the output of mt19937, so a seed gives the same pixels
// everywhere. The cast keeps the low byte of each 32-bit draw, and alpha is random like the
// colours. Such a picture compresses badly, which gives the files a useful length.
Image Noise(int a_width, int a_height, unsigned a_seed) {
    std::mt19937 random(a_seed);
    Image image{a_width, a_height, Bytes(Image::ByteCount(a_width, a_height))};
    for (std::uint8_t& byte : image.m_pixels)
        byte = static_cast<std::uint8_t>(random());
    return image;
}

// A smooth picture that JPEG can keep closely: red rises from left to right and green from top to
// bottom. Both sides must be at least 2, since the ramps divide by the side minus one. At width
// 48, x = 1 gives 255 / 47 = 5 in whole numbers and x = 47 gives exactly 255.
Image Gradient(int a_width, int a_height) {
    Image image{a_width, a_height, Bytes(Image::ByteCount(a_width, a_height))};
    for (int y = 0; y < a_height; ++y)
        for (int x = 0; x < a_width; ++x) {
            const std::size_t at = image.Offset(x, y);
            image.m_pixels[at] = static_cast<std::uint8_t>(x * 255 / (a_width - 1));
            image.m_pixels[at + 1] = static_cast<std::uint8_t>(y * 255 / (a_height - 1));
            image.m_pixels[at + 2] = 128;
            image.m_pixels[at + 3] = 255;
        }
    return image;
}

// Unwraps an encoder's result. A refusal is recorded as a non-fatal failure with the encoder's
// message, and the caller goes on with an empty buffer instead of reading an absent value.
Bytes Encoded(const EncodedImage& a_encoded) {
    EXPECT_TRUE(a_encoded.m_bytes.has_value()) << a_encoded.m_error;
    return a_encoded.m_bytes.value_or(Bytes{});
}

// PNG stores its integers with the highest byte first, so 13 becomes 00 00 00 0d. The shift must
// be signed: the loop ends when it drops from 0 to -8.
void AppendBigEndian(Bytes& a_out, std::uint32_t a_value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        a_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
}

// Writes one PNG chunk: length, type, data, checksum. The length counts the data alone, but the
// checksum covers type and data together, which is why the two are first joined in one buffer. A
// chunk without data therefore takes 4 + 4 + 0 + 4 = 12 bytes.
void AppendChunk(Bytes& a_out, std::string_view a_type, const Bytes& a_data) {
    AppendBigEndian(a_out, static_cast<std::uint32_t>(a_data.size()));
    Bytes typed(a_type.begin(), a_type.end());
    typed.insert(typed.end(), a_data.begin(), a_data.end());
    a_out.insert(a_out.end(), typed.begin(), typed.end());
    AppendBigEndian(a_out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// PNG files made by hand, for the colour types and sizes our encoder never writes.
struct HandMadePng {
    std::uint32_t m_width{1};
    std::uint32_t m_height{1};
    std::uint8_t m_bitDepth{8};
    std::uint8_t m_colorType{0};
    Bytes m_rows{}; // filter byte then samples, per row
    // Written in the order given, ahead of the pixel data. A palette has to stand there, and its
    // transparency chunk has to follow it.
    std::vector<std::pair<std::string, Bytes>> m_chunksBeforeData{};

    // Assembles the signature, header, extra chunks, compressed rows and end chunk. Nothing
    // compares the rows with the declared size or colour type, so a file can have valid checksums
    // and still claim a size its data does not fill.
    [[nodiscard]] Bytes Build() const {
        Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        Bytes header;
        AppendBigEndian(header, m_width);
        AppendBigEndian(header, m_height);
        // The three zeros select the standard compression method, the standard filter method and
        // no interlacing. With the two sizes they complete the 13-byte header.
        header.insert(header.end(), {m_bitDepth, m_colorType, 0, 0, 0});
        AppendChunk(file, "IHDR", header);
        for (const auto& [type, data] : m_chunksBeforeData)
            AppendChunk(file, type, data);
        // The buffer starts at the worst-case size; compress then overwrites packedSize with the
        // length really used, and the resize drops the tail. Without it, stray zeros would end up
        // in the data chunk.
        uLongf packedSize = compressBound(static_cast<uLong>(m_rows.size()));
        Bytes packed(packedSize);
        compress(packed.data(), &packedSize, m_rows.data(), static_cast<uLong>(m_rows.size()));
        packed.resize(packedSize);
        AppendChunk(file, "IDAT", packed);
        AppendChunk(file, "IEND", {});
        return file;
    }
};

TEST(ImageCodecTest, PngRoundTripIsExact) {
    // Noise in all four channels makes the comparison strict: a change to any sample, alpha
    // included, breaks equality. The unequal odd sides would also expose swapped dimensions.
    const Image original = Noise(37, 23, 7);
    const Bytes png = Encoded(EncodePng(original));

    EXPECT_EQ(DetectImageFormat(png.data(), png.size()), ImageFormat::Png);
    const DecodedImage decoded = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(decoded.m_image) << decoded.m_error;
    EXPECT_EQ(decoded.m_error, "");
    EXPECT_EQ(*decoded.m_image, original);
}

TEST(ImageCodecTest, JpegRoundTripStaysCloseAndIsOpaque) {
    const Image original = Gradient(48, 32);
    const Bytes jpeg = Encoded(EncodeJpeg(original, 95));

    EXPECT_EQ(DetectImageFormat(jpeg.data(), jpeg.size()), ImageFormat::Jpeg);
    const DecodedImage decoded = DecodeImage(jpeg.data(), jpeg.size());
    ASSERT_TRUE(decoded.m_image) << decoded.m_error;
    ASSERT_EQ(decoded.m_image->m_width, 48);
    ASSERT_EQ(decoded.m_image->m_height, 32);
    // The largest error of any colour sample. JPEG is lossy, so the test bounds this instead of
    // asking for equality.
    int worst = 0;
    for (std::size_t i = 0; i < original.m_pixels.size(); ++i) {
        // Every fourth byte is alpha. JPEG has no such channel, so the decoder must fill in 255,
        // and the byte stays out of the error measure.
        if (i % 4 == 3) {
            EXPECT_EQ(decoded.m_image->m_pixels[i], 255);
            continue;
        }
        // Both bytes are promoted to int before the subtraction, so a negative difference such as
        // 10 - 14 = -4 reaches abs intact.
        worst = std::max(worst, std::abs(original.m_pixels[i] - decoded.m_image->m_pixels[i]));
    }
    EXPECT_LE(worst, 8);
}

TEST(ImageCodecTest, JpegQualityChangesTheSize) {
    // Noise has much fine detail to throw away, so the gap in size between quality 10 and 95 is
    // wide.
    const Image photo = Noise(64, 64, 3);
    EXPECT_LT(Encoded(EncodeJpeg(photo, 10)).size(), Encoded(EncodeJpeg(photo, 95)).size());
    // Out-of-range qualities are clamped, not refused.
    EXPECT_EQ(Encoded(EncodeJpeg(photo, 0)), Encoded(EncodeJpeg(photo, 1)));
    EXPECT_EQ(Encoded(EncodeJpeg(photo, 400)), Encoded(EncodeJpeg(photo, 100)));
}

TEST(ImageCodecTest, EncodersRefuseMalformedImages) {
    const Image empty{};
    // Two by two pixels at four bytes each need 16 bytes; this buffer is one short.
    const Image shortBuffer{2, 2, Bytes(15)};
    for (const Image& image : {empty, shortBuffer}) {
        EXPECT_FALSE(EncodePng(image).m_bytes);
        EXPECT_FALSE(EncodeJpeg(image, 75).m_bytes);
        EXPECT_NE(EncodePng(image).m_error, "");
    }
}

struct PngLayoutCase {
    std::string_view m_name{};
    HandMadePng m_png{};
    Bytes m_expected{}; // the first pixels, RGBA
};

// Each row describes a PNG layout and the RGBA bytes it must turn into, whatever its own depth and
// colour type.
class PngLayoutTest : public testing::TestWithParam<PngLayoutCase> {};

TEST_P(PngLayoutTest, DecodesToRgba8) {
    const PngLayoutCase& row = GetParam();
    const Bytes file = row.m_png.Build();
    const DecodedImage decoded = DecodePng(file.data(), file.size());
    ASSERT_TRUE(decoded.m_image) << decoded.m_error;
    EXPECT_EQ(decoded.m_image->m_width, static_cast<int>(row.m_png.m_width));
    // Compares only as many bytes as the row lists, which must not exceed the decoded pixels. The
    // one-bit case is 8 pixels wide, 32 bytes decoded, but checks just the first 12.
    const Bytes first(decoded.m_image->m_pixels.begin(),
                      decoded.m_image->m_pixels.begin() + static_cast<std::ptrdiff_t>(row.m_expected.size()));
    EXPECT_EQ(first, row.m_expected);
}

// Each row of samples starts with filter byte 0, meaning unfiltered. One-bit samples are read from
// the high bit down, so 0b10100000 begins white, black, white. The 16-bit samples repeat one byte,
// so 0x9999 becomes 0x99 whether the decoder rounds or drops the low byte. In the palette case the
// transparency chunk holds one value: index 0 gets alpha 128, and index 1, having no entry, stays
// opaque.
INSTANTIATE_TEST_SUITE_P(
    Table, PngLayoutTest,
    testing::Values(
        PngLayoutCase{"Grey8", {2, 1, 8, 0, {0, 0x00, 0xff}}, {0, 0, 0, 255, 255, 255, 255, 255}},
        PngLayoutCase{"Grey1", {8, 1, 1, 0, {0, 0b10100000}}, {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        PngLayoutCase{"GreyAlpha16", {1, 1, 16, 4, {0, 0x99, 0x99, 0x33, 0x33}}, {0x99, 0x99, 0x99, 0x33}},
        PngLayoutCase{"Rgb8", {1, 1, 8, 2, {0, 10, 20, 30}}, {10, 20, 30, 255}},
        PngLayoutCase{"Rgb16", {1, 1, 16, 2, {0, 0x33, 0x33, 0x66, 0x66, 0x99, 0x99}}, {0x33, 0x66, 0x99, 255}},
        PngLayoutCase{"PaletteWithTransparency",
                      {2, 1, 8, 3, {0, 0, 1}, {{"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {128}}}},
                      {255, 0, 0, 128, 0, 0, 255, 255}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Rewrites the frame header of a baseline JPEG to claim another size.
Bytes JpegClaiming(std::uint16_t a_width, std::uint16_t a_height) {
    // Starts from a real 16 by 16 file; only the declared size changes, while the compressed data
    // stays as it was.
    Bytes jpeg = Encoded(EncodeJpeg(Gradient(16, 16), 90));
    // Looks for the baseline frame marker, ff c0. Two length bytes and one precision byte follow
    // it, so the height begins at offset 5 and the width at 7, both high byte first. The bound i +
    // 8 keeps the furthest of these writes inside the file.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(a_height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(a_height);
            jpeg[i + 7] = static_cast<std::uint8_t>(a_width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(a_width);
            return jpeg;
        }
    // Reached only when no marker was found: the failure is recorded, and the file goes back
    // unpatched.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// An 8-bit grey PNG with data for one row: a filter byte and a_width zero samples. At 8193 by 1
// that is the whole picture, but at 5000 by 5000 it is one row of 5000, so the refusal has to come
// from the declared size and not from the missing rows.
Bytes PngClaiming(std::uint32_t a_width, std::uint32_t a_height) {
    return HandMadePng{a_width, a_height, 8, 0, Bytes(a_width + 1)}.Build();
}

struct LimitCase {
    std::string_view m_name{};
    Bytes m_file{};
    // Left out of a row, this means the default limits.
    ImageLimits m_limits{};
    bool m_accepted{false};
};

class ImageLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(ImageLimitTest, RefusesPicturesBeyondTheLimits) {
    const LimitCase& row = GetParam();
    const DecodedImage decoded = DecodeImage(row.m_file.data(), row.m_file.size(), row.m_limits);
    EXPECT_EQ(decoded.m_image.has_value(), row.m_accepted) << decoded.m_error;
    // The message must speak of a limit; otherwise a file refused for broken or missing data would
    // pass as well.
    if (!row.m_accepted) {
        EXPECT_NE(decoded.m_error.find("limit"), std::string::npos) << decoded.m_error;
    }
}

// The custom limits are inclusive. 64 x 32 is 2048 pixels, so a budget of 2048 accepts the picture
// and 2047 refuses it; likewise a side of 64 fits a limit of 64 but not 63. The 8193 by 1 file has
// few pixels, so only its side can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageLimitTest,
    testing::Values(
        LimitCase{"PngWiderThanTheSideLimit", PngClaiming(8193, 1)},
        LimitCase{"PngOverThePixelBudget", PngClaiming(5000, 5000)},
        LimitCase{"JpegWiderThanTheSideLimit", JpegClaiming(9000, 16)},
        LimitCase{"JpegOverThePixelBudget", JpegClaiming(5000, 5000)},
        LimitCase{"PngAtTheCustomBudget", Encoded(EncodePng(Noise(64, 32, 1))), {.m_maxPixels = 2048}, true},
        LimitCase{"PngOverTheCustomBudget", Encoded(EncodePng(Noise(64, 32, 1))), {.m_maxPixels = 2047}},
        LimitCase{"JpegOverTheCustomSide", Encoded(EncodeJpeg(Gradient(64, 32), 80)), {.m_maxSide = 63}},
        LimitCase{"JpegAtTheCustomSide", Encoded(EncodeJpeg(Gradient(64, 32), 80)), {.m_maxSide = 64}, true}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct GarbageCase {
    std::string_view m_name{};
    Bytes m_bytes{};
};

class ImageGarbageTest : public testing::TestWithParam<GarbageCase> {};

TEST_P(ImageGarbageTest, IsAnErrorValue) {
    const Bytes& bytes = GetParam().m_bytes;
    // Every input goes through the detecting entry point and through both format decoders, so each
    // decoder also meets the other format's bytes. For the empty case, data() may be a null
    // pointer with length 0.
    for (const DecodedImage& decoded : {DecodeImage(bytes.data(), bytes.size()), DecodePng(bytes.data(), bytes.size()),
                                        DecodeJpeg(bytes.data(), bytes.size())}) {
        EXPECT_FALSE(decoded.m_image);
        EXPECT_NE(decoded.m_error, "");
    }
}

Bytes Text(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// The cases fail at different depths: no known signature, a signature with nothing after it, a
// signature followed by noise, a damaged header, and a well-formed file with no picture in it.
INSTANTIATE_TEST_SUITE_P(Table, ImageGarbageTest,
                         testing::Values(GarbageCase{"Empty", {}}, GarbageCase{"Text", Text("<html>not found</html>")},
                                         GarbageCase{"PngSignatureOnly", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
                                         GarbageCase{"PngSignatureThenNoise",
                                                     [] {
                                                         Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
                                                         const Image noise = Noise(8, 8, 11);
                                                         bytes.insert(bytes.end(), noise.m_pixels.begin(),
                                                                      noise.m_pixels.end());
                                                         return bytes;
                                                     }()},
                                         GarbageCase{"JpegSignatureThenNoise",
                                                     [] {
                                                         // The start-of-image marker plus the first byte of
                                                         // the next marker, enough to look like a JPEG.
                                                         Bytes bytes{0xff, 0xd8, 0xff};
                                                         const Image noise = Noise(8, 8, 13);
                                                         bytes.insert(bytes.end(), noise.m_pixels.begin(),
                                                                      noise.m_pixels.end());
                                                         return bytes;
                                                     }()},
                                         GarbageCase{"PngWithBadChecksum",
                                                     [] {
                                                         // Byte 20 comes after 8 signature, 4 length, 4 type
                                                         // and 4 width bytes, so the flip hits the top byte
                                                         // of the height: 4 becomes 0x01000004. The stored
                                                         // checksum is left alone and no longer matches.
                                                         Bytes png = Encoded(EncodePng(Noise(4, 4, 5)));
                                                         png[20] ^= 0x01; // inside the header chunk
                                                         return png;
                                                     }()},
                                         GarbageCase{"PngWithoutImageData",
                                                     [] {
                                                         Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
                                                         Bytes header;
                                                         AppendBigEndian(header, 4);
                                                         AppendBigEndian(header, 4);
                                                         // 8 bits per sample and colour type 6, RGBA. The
                                                         // chunk helper adds correct checksums, so the absent
                                                         // pixel data is the only fault.
                                                         header.insert(header.end(), {8, 6, 0, 0, 0});
                                                         AppendChunk(png, "IHDR", header);
                                                         AppendChunk(png, "IEND", {});
                                                         return png;
                                                     }()}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Every cut that loses pixel data must fail; only the closing marker may go missing.
struct TruncationCase {
    std::string_view m_name{};
    Bytes m_file{};
    // How many bytes at the end hold no pixels: 12 for PNG, its empty end chunk, and 2 for JPEG,
    // its end marker.
    std::size_t m_closingBytes{0};
};

class ImageTruncationTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(ImageTruncationTest, EveryCutIntoThePixelDataFails) {
    const TruncationCase& row = GetParam();
    // The closing bytes are added on the left because subtracting them from an unsigned size could
    // wrap. For a 100-byte file with 12 closing bytes, the lengths tried are 0 to 87, so the
    // longest cut loses the closing bytes and one more.
    for (std::size_t length = 0; length + row.m_closingBytes < row.m_file.size(); ++length) {
        const DecodedImage decoded = DecodeImage(row.m_file.data(), length);
        EXPECT_FALSE(decoded.m_image) << "cut at " << length << " of " << row.m_file.size();
        EXPECT_NE(decoded.m_error, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ImageTruncationTest,
                         testing::Values(TruncationCase{"Png", Encoded(EncodePng(Noise(16, 16, 17))), 12},
                                         TruncationCase{"Jpeg", Encoded(EncodeJpeg(Noise(16, 16, 19), 90)), 2}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Damage may still leave a decodable file, for instance when it only alters JPEG samples, so both
// outcomes are accepted. What must hold is that an image is well formed and a refusal has a
// message.
TEST(ImageCodecTest, DamagedBytesGiveAnImageOrAnErrorNeverACrash) {
    for (const Bytes& original : {Encoded(EncodePng(Noise(8, 8, 23))), Encoded(EncodeJpeg(Noise(16, 16, 29), 80))}) {
        for (std::size_t at = 0; at < original.size(); ++at) {
            // A fresh copy for each position keeps the damage to one byte; the mask flips four of
            // its bits.
            Bytes damaged = original;
            damaged[at] ^= 0x5a;
            const DecodedImage decoded = DecodeImage(damaged.data(), damaged.size());
            if (decoded.m_image) {
                EXPECT_TRUE(decoded.m_image->IsWellFormed()) << "byte " << at;
            } else {
                EXPECT_NE(decoded.m_error, "") << "byte " << at;
            }
        }
    }
}

// Our encoder writes baseline files only; the progressive ones come straight from libjpeg.
Bytes ProgressiveJpeg(const Image& a_image) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creation itself
    // may report through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer and replaces it as the output grows. The two variables can be
    // relied on only after compression finishes, and the memory is then the caller's to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(a_image.m_width);
    info.image_height = static_cast<JDIMENSION>(a_image.m_height);
    info.input_components = 4;
    // A libjpeg-turbo extension that reads the four-byte pixels directly and ignores alpha. It
    // must be set before the defaults, which choose the file's colour space from it.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // Builds the progressive scan script from the colour space the defaults chose, so it has to
    // come after them.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows through a non-const pointer but only reads them when compressing.
        JSAMPROW row = const_cast<JSAMPLE*>(a_image.m_pixels.data() + a_image.Offset(0, info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not free the output buffer, so it is copied here and then
    // released with free.
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

// Repeats the file's last scan, as a hostile file would to make the decoder work without end.
Bytes WithLastScanRepeated(Bytes a_jpeg, int a_times) {
    // Finds the last start-of-scan marker, ff da. Within compressed scan data an ff byte is
    // followed by a stuffed 00 or a restart marker, so pixel data cannot be mistaken for it.
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < a_jpeg.size(); ++i)
        if (a_jpeg[i] == 0xff && a_jpeg[i + 1] == 0xda) lastScan = i;
    const std::size_t end = a_jpeg.size() - 2; // the closing marker
    // The scan needs its own copy, because a vector may not insert a range of itself and growth
    // would invalidate the iterators.
    const Bytes scan(a_jpeg.begin() + static_cast<std::ptrdiff_t>(lastScan),
                     a_jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    for (int copy = 0; copy < a_times; ++copy)
        a_jpeg.insert(a_jpeg.end() - 2, scan.begin(), scan.end());
    return a_jpeg;
}

// The unchanged progressive file has to decode first. That shows the later refusal is due to the
// 300 added scans and not to the progressive format.
TEST(ImageCodecTest, ProgressiveJpegDecodesButEndlessScansAreRefused) {
    const Bytes progressive = ProgressiveJpeg(Gradient(16, 16));
    const DecodedImage decoded = DecodeJpeg(progressive.data(), progressive.size());
    ASSERT_TRUE(decoded.m_image) << decoded.m_error;
    EXPECT_EQ(decoded.m_image->m_width, 16);

    const Bytes hostile = WithLastScanRepeated(progressive, 300);
    const DecodedImage refused = DecodeJpeg(hostile.data(), hostile.size());
    EXPECT_FALSE(refused.m_image);
    EXPECT_NE(refused.m_error.find("too many scans"), std::string::npos) << refused.m_error;
}

} // namespace
} // namespace engine
