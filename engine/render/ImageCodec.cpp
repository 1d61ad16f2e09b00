/*
 * Decodes PNG and JPEG bytes into RGBA8 images and encodes them back, through libpng and libjpeg.
 * Each public call checks its input, creates a session on its own stack and hands it to one Read
 * or Write function, which returns false when the library jumps back with an error. The reason is
 * then in the session's message, and the public call turns it into a failed result. Running out of
 * memory while a PNG session is created throws instead.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it, hence <cstdio> above.
#include <jpeglib.h>
#include <jerror.h>

// Both libraries report errors by longjmp. Each codec below keeps that contained the same way:
// - a session object, living in the caller's frame, owns the library's structures and frees them in its
//   destructor, so the error path leaks nothing;
// - one function calls setjmp and holds only trivially destructible locals, so the jump back skips no
//   destructor, and everything it changes that outlives the jump is in the session or the output image,
//   never in a local whose value the jump would leave indeterminate.

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};
// Progressive JPEGs need a handful of scans; thousands of tiny ones only burn time.
constexpr int kMaxJpegScans = 256;

// A message written by a library callback; fixed storage, so writing it never allocates.
struct CodecMessage {
    // Sized so that a formatted libjpeg message fits whole; a longer text from elsewhere is cut by
    // snprintf and still terminated.
    char m_text[JMSG_LENGTH_MAX]{};

    void Set(const char* a_text) { std::snprintf(m_text, sizeof(m_text), "%s", a_text); }
};

// A failed result has no image and a text such as "PNG: the data is truncated".
DecodedImage DecodeFailure(const char* a_codec, const char* a_reason) {
    return {std::nullopt, std::string(a_codec) + ": " + a_reason};
}

EncodedImage EncodeFailure(const char* a_codec, const char* a_reason) {
    return {std::nullopt, std::string(a_codec) + ": " + a_reason};
}

void DescribeOversize(CodecMessage& a_message, std::uint64_t a_width, std::uint64_t a_height,
                      const ImageLimits& a_limits) {
    std::snprintf(a_message.m_text, sizeof(a_message.m_text),
                  "image of %llu x %llu exceeds the limit of %d per side "
                  "and %llu pixels",
                  static_cast<unsigned long long>(a_width), static_cast<unsigned long long>(a_height),
                  a_limits.m_maxSide, static_cast<unsigned long long>(a_limits.m_maxPixels));
}

// Meant for an image that IsWellFormed has refused: once both dimensions are positive, only the
// buffer size can be at fault.
const char* MalformedReason(const Image& a_image) {
    return a_image.m_width <= 0 || a_image.m_height <= 0 ? "the image is empty"
                                                         : "the pixel buffer does not match the image size";
}

// ---- PNG ------------------------------------------------------------------------------------------------

[[noreturn]] void OnPngError(png_structp a_png, png_const_charp a_text) {
    // The error pointer is the session's message, given to libpng when the structure was created.
    // The text is copied before the jump, because it may live in a frame that the jump discards.
    static_cast<CodecMessage*>(png_get_error_ptr(a_png))->Set(a_text);
    png_longjmp(a_png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {
    // Warnings concern ancillary data a decoder may ignore; they are not worth a log line per picture.
}

// A reading position in the caller's bytes, which are not copied and must outlive the session. The
// offset stays at or below the size.
struct PngSource {
    const std::uint8_t* m_data{};
    std::size_t m_size{0};
    std::size_t m_offset{0};
};

void ReadPngBytes(png_structp a_png, png_bytep a_out, std::size_t a_length) {
    auto* const source = static_cast<PngSource*>(png_get_io_ptr(a_png));
    // Compares with what remains instead of adding to the offset, so a huge length cannot
    // overflow. With 100 bytes and offset 90, a request for 20 fails because only 10 are left.
    if (a_length > source->m_size - source->m_offset) png_error(a_png, "the data is truncated");
    std::memcpy(a_out, source->m_data + source->m_offset, a_length);
    source->m_offset += a_length;
}

// Owns libpng's read structures. libpng keeps the addresses of the message and the source inside
// this object, so it must not be copied or moved.
class PngReadSession {
public:
    PngReadSession(const std::uint8_t* a_data, std::size_t a_size) : m_source{a_data, a_size, 0} {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &m_message, &OnPngError, &OnPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    PngReadSession(const PngReadSession&) = delete;
    PngReadSession& operator=(const PngReadSession&) = delete;
    // Also handles a session whose creation stopped early, as libpng accepts null structures here.
    ~PngReadSession() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    // Must be checked before ReadPngPixels, which uses both structures without a test.
    [[nodiscard]] bool IsReady() const { return m_png && m_info; }

    png_structp m_png{};
    png_infop m_info{};
    PngSource m_source;
    CodecMessage m_message;
};

// Reads the header, checks the limits, sets the conversions and then decodes the rows. On false
// the output image may be partly filled, so the caller drops it and reports the session's message.
bool ReadPngPixels(PngReadSession& a_session, const ImageLimits& a_limits, Image& a_out) {
    png_structp const png = a_session.m_png;
    png_infop const info = a_session.m_info;
    // Comes before the other libpng calls, since an error in one of them jumps here and makes
    // setjmp return non-zero.
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &a_session.m_source, &ReadPngBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Checked on the header alone, so an oversized picture is refused before its pixel buffer is
    // allocated.
    if (!a_limits.Allow(width, height)) {
        DescribeOversize(a_session.m_message, width, height, a_limits);
        return false;
    }

    // Everything becomes 8-bit RGBA: palettes and low-depth grey expand, transparency becomes alpha.
    const png_byte colorType = png_get_color_type(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    // An opaque alpha byte is added only when the picture has no alpha channel and no transparency
    // chunk; otherwise the expansion already supplies the fourth channel.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Must be requested before the update below. The count is 1 for a plain picture and 7 for an
    // interlaced one.
    const int passes = png_set_interlace_handling(png);
    // Applies the conversions to the stored header values, so that the row size checked next is
    // that of the converted output.
    png_read_update_info(png, info);
    // libpng writes whole rows into a buffer sized for four bytes per pixel, so any other row size
    // would misplace or overrun them. A width of 10 must give 40 bytes.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * Image::kChannels) {
        a_session.m_message.Set("unsupported pixel layout");
        return false;
    }

    a_out.m_width = static_cast<int>(width);
    a_out.m_height = static_cast<int>(height);
    a_out.m_pixels.resize(Image::ByteCount(a_out.m_width, a_out.m_height));
    // Each pass of an interlaced picture fills in more pixels of the same rows, so the buffer must
    // keep its contents between passes.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, a_out.m_pixels.data() + a_out.Offset(0, y), nullptr);
    return true;
}

// Owns libpng's write structures and the growing output. The output lives here so that it survives
// a jump, and the object stays in place because libpng holds its address.
class PngWriteSession {
public:
    PngWriteSession() {
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &m_message, &OnPngError, &OnPngWarning);
        if (m_png) m_info = png_create_info_struct(m_png);
    }
    PngWriteSession(const PngWriteSession&) = delete;
    PngWriteSession& operator=(const PngWriteSession&) = delete;
    ~PngWriteSession() { png_destroy_write_struct(&m_png, &m_info); }

    [[nodiscard]] bool IsReady() const { return m_png && m_info; }

    png_structp m_png{};
    png_infop m_info{};
    std::vector<std::uint8_t> m_bytes;
    CodecMessage m_message;
};

// Appends each chunk of output that libpng hands over to the session's bytes.
void WritePngBytes(png_structp a_png, png_bytep a_data, std::size_t a_length) {
    auto* const session = static_cast<PngWriteSession*>(png_get_io_ptr(a_png));
    bool stored = true;
    // No exception may cross libpng's C frames; the failure goes back through libpng's own error path.
    try {
        session->m_bytes.insert(session->m_bytes.end(), a_data, a_data + a_length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // Raised outside the catch block, because a jump out of a handler would skip the end of the
    // exception's handling.
    if (!stored) png_error(a_png, "out of memory");
}

// The output is in memory, so there is nothing to flush. Passing null instead would select
// libpng's default flush, which expects a FILE.
void FlushPng(png_structp) {}

// Needs a well-formed image, since each row pointer is read for width * 4 bytes without a further
// check.
bool WritePngPixels(PngWriteSession& a_session, const Image& a_image) {
    png_structp const png = a_session.m_png;
    png_infop const info = a_session.m_info;
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_write_fn(png, &a_session, &WritePngBytes, &FlushPng);
    // Eight bits and RGBA match the layout of Image, so the rows go to libpng without any
    // conversion.
    png_set_IHDR(png, info, static_cast<png_uint_32>(a_image.m_width), static_cast<png_uint_32>(a_image.m_height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < a_image.m_height; ++y)
        png_write_row(png, a_image.m_pixels.data() + a_image.Offset(0, y));
    // Writes the closing part of the file; the bytes are not a complete PNG before this returns.
    png_write_end(png, nullptr);
    return true;
}

// ---- JPEG -----------------------------------------------------------------------------------------------

// The error manager first, so libjpeg's pointer to it is also a pointer to the whole record.
struct JpegErrors {
    jpeg_error_mgr m_manager{};
    // Set by setjmp in ReadJpegPixels or WriteJpegPixels, and valid only while that function is
    // still running.
    std::jmp_buf m_jump{};
    CodecMessage m_message;
};

// The common way out for libjpeg failures: stores the reason, then jumps to the setjmp of the
// running read or write.
[[noreturn]] void FailJpeg(j_common_ptr a_info, const char* a_text) {
    auto* const errors = reinterpret_cast<JpegErrors*>(a_info->err);
    errors->m_message.Set(a_text);
    std::longjmp(errors->m_jump, 1);
}

// libjpeg requires that this handler does not return. The text is formatted in a local buffer,
// which FailJpeg copies before the jump discards it.
[[noreturn]] void OnJpegError(j_common_ptr a_info) {
    char text[JMSG_LENGTH_MAX];
    (*a_info->err->format_message)(a_info, text);
    FailJpeg(a_info, text);
}

// Replaces libjpeg's default handler, which can print to stderr. Negative levels are warnings and
// the rest are trace messages; whatever does not fail here is dropped.
void OnJpegMessage(j_common_ptr a_info, int a_level) {
    // Corrupt-data warnings leave a usable, if damaged, picture; running out of data does not.
    if (a_level < 0 && a_info->err->msg_code == JWRN_JPEG_EOF) FailJpeg(a_info, "the data is truncated");
}

// Called by libjpeg as it works, so the limit applies during decoding: scan 256 is still accepted
// and scan 257 fails. The flag is tested first because only a decompressor has a scan number.
void OnJpegProgress(j_common_ptr a_info) {
    if (a_info->is_decompressor && reinterpret_cast<j_decompress_ptr>(a_info)->input_scan_number > kMaxJpegScans)
        FailJpeg(a_info, "too many scans");
}

void InstallJpegErrors(JpegErrors& a_errors) {
    // Fills in the whole table of handlers, so the two replacements must come after it.
    jpeg_std_error(&a_errors.m_manager);
    a_errors.m_manager.error_exit = &OnJpegError;
    a_errors.m_manager.emit_message = &OnJpegMessage;
}

class JpegReadSession {
public:
    JpegReadSession() {
        InstallJpegErrors(m_errors);
        // Set before the structure is created, because creation itself can report an error through
        // it.
        m_info.err = &m_errors.m_manager;
        m_progress.progress_monitor = &OnJpegProgress;
    }
    JpegReadSession(const JpegReadSession&) = delete;
    JpegReadSession& operator=(const JpegReadSession&) = delete;
    // Safe also when creation failed half-way: the structure starts zeroed.
    ~JpegReadSession() { jpeg_destroy_decompress(&m_info); }

    JpegErrors m_errors;
    jpeg_progress_mgr m_progress{};
    jpeg_decompress_struct m_info{};
};

// Creates the decompressor, reads the header, checks the limits and then decodes row by row. On
// false the reason is in the session and the output image may be incomplete.
bool ReadJpegPixels(JpegReadSession& a_session, const std::uint8_t* a_data, std::size_t a_size,
                    const ImageLimits& a_limits, Image& a_out) {
    j_decompress_ptr const info = &a_session.m_info;
    if (setjmp(a_session.m_errors.m_jump)) return false;

    jpeg_create_decompress(info);
    // Attached here and not in the session's constructor, because jpeg_create_decompress clears
    // the structure and keeps little more than the error manager.
    info->progress = &a_session.m_progress;
    // libjpeg reads the caller's bytes in place, so they must stay valid until decoding ends.
    jpeg_mem_src(info, a_data, static_cast<unsigned long>(a_size));
    jpeg_read_header(info, TRUE);
    // Done before decompression starts, so neither libjpeg's working buffers nor the pixel buffer
    // is allocated for a refused picture.
    if (!a_limits.Allow(info->image_width, info->image_height)) {
        DescribeOversize(a_session.m_errors.m_message, info->image_width, info->image_height, a_limits);
        return false;
    }
    // Must sit between reading the header, which chooses a default colour space, and starting
    // decompression, which fixes it. This libjpeg-turbo format adds an opaque alpha byte to each
    // pixel.
    info->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(info);
    // The rows below are spaced for four bytes per pixel, so any other component count is refused
    // before writing.
    if (info->output_components != static_cast<int>(Image::kChannels)) {
        a_session.m_errors.m_message.Set("unsupported colour space");
        return false;
    }

    a_out.m_width = static_cast<int>(info->output_width);
    a_out.m_height = static_cast<int>(info->output_height);
    a_out.m_pixels.resize(Image::ByteCount(a_out.m_width, a_out.m_height));
    // libjpeg advances output_scanline itself after each row, so it serves as both the loop
    // counter and the row index.
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = a_out.m_pixels.data() + a_out.Offset(0, static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    return true;
}

class JpegWriteSession {
public:
    JpegWriteSession() {
        InstallJpegErrors(m_errors);
        m_info.err = &m_errors.m_manager;
    }
    JpegWriteSession(const JpegWriteSession&) = delete;
    JpegWriteSession& operator=(const JpegWriteSession&) = delete;
    ~JpegWriteSession() {
        jpeg_destroy_compress(&m_info);
        // libjpeg's memory destination leaves its buffer to the caller, on success and on error alike.
        std::free(m_buffer);
    }

    JpegErrors m_errors;
    jpeg_compress_struct m_info{};
    unsigned char* m_buffer{};
    unsigned long m_size{0};
};

bool WriteJpegPixels(JpegWriteSession& a_session, const Image& a_image, int a_quality) {
    j_compress_ptr const info = &a_session.m_info;
    if (setjmp(a_session.m_errors.m_jump)) return false;

    jpeg_create_compress(info);
    // With a null buffer and zero size, libjpeg allocates the output itself and enlarges it as
    // needed.
    jpeg_mem_dest(info, &a_session.m_buffer, &a_session.m_size);
    info->image_width = static_cast<JDIMENSION>(a_image.m_width);
    info->image_height = static_cast<JDIMENSION>(a_image.m_height);
    info->input_components = static_cast<int>(Image::kChannels);
    // Set before the defaults, which depend on the input colour space. The fourth byte of each
    // pixel is skipped, since JPEG stores no alpha.
    info->in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(info);
    // Follows jpeg_set_defaults, which would otherwise reset the quality. TRUE keeps the
    // quantisation values within the baseline range.
    jpeg_set_quality(info, a_quality, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        // libjpeg only reads the rows, whatever its non-const signature says.
        JSAMPROW row =
            const_cast<JSAMPLE*>(a_image.m_pixels.data() + a_image.Offset(0, static_cast<int>(info->next_scanline)));
        jpeg_write_scanlines(info, &row, 1);
    }
    // Flushes the last data and stores the final buffer pointer and size in the session, so
    // EncodeJpeg reads them only after this succeeds.
    jpeg_finish_compress(info);
    return true;
}

template <std::size_t N>
bool StartsWith(const std::uint8_t* a_data, std::size_t a_size, const std::uint8_t (&a_signature)[N]) {
    // The size is tested before any byte is read, so null, empty or too short data simply does not
    // match.
    return a_data && a_size >= N && std::equal(a_signature, a_signature + N, a_data);
}

} // namespace

// Looks only at the leading bytes, so a recognised format can still fail to decode.
ImageFormat DetectImageFormat(const std::uint8_t* a_data, std::size_t a_size) {
    if (StartsWith(a_data, a_size, kPngSignature)) return ImageFormat::Png;
    if (StartsWith(a_data, a_size, kJpegSignature)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

DecodedImage DecodePng(const std::uint8_t* a_data, std::size_t a_size, const ImageLimits& a_limits) {
    if (!StartsWith(a_data, a_size, kPngSignature)) return DecodeFailure("PNG", "not a PNG image");
    PngReadSession session(a_data, a_size);
    // A null structure here means that libpng could not allocate it, which is thrown rather than
    // reported as a bad picture.
    if (!session.IsReady()) throw std::bad_alloc();
    Image image;
    if (!ReadPngPixels(session, a_limits, image)) return DecodeFailure("PNG", session.m_message.m_text);
    return {std::move(image), {}};
}

DecodedImage DecodeJpeg(const std::uint8_t* a_data, std::size_t a_size, const ImageLimits& a_limits) {
    if (!StartsWith(a_data, a_size, kJpegSignature)) return DecodeFailure("JPEG", "not a JPEG image");
    // There is no readiness check as for PNG: the structure is created inside ReadJpegPixels, so a
    // failure there comes back as a message.
    JpegReadSession session;
    Image image;
    if (!ReadJpegPixels(session, a_data, a_size, a_limits, image))
        return DecodeFailure("JPEG", session.m_errors.m_message.m_text);
    return {std::move(image), {}};
}

DecodedImage DecodeImage(const std::uint8_t* a_data, std::size_t a_size, const ImageLimits& a_limits) {
    switch (DetectImageFormat(a_data, a_size)) {
    case ImageFormat::Png:
        return DecodePng(a_data, a_size, a_limits);
    case ImageFormat::Jpeg:
        return DecodeJpeg(a_data, a_size, a_limits);
    case ImageFormat::Unknown:
        break;
    }
    // Empty and null data also end here, as they match neither signature.
    return {std::nullopt, "image: neither a PNG nor a JPEG image"};
}

EncodedImage EncodePng(const Image& a_image) {
    if (!a_image.IsWellFormed()) return EncodeFailure("PNG", MalformedReason(a_image));
    PngWriteSession session;
    if (!session.IsReady()) throw std::bad_alloc();
    if (!WritePngPixels(session, a_image)) return EncodeFailure("PNG", session.m_message.m_text);
    // The bytes are moved out before the session is destroyed, so the encoded file is not copied.
    return {std::move(session.m_bytes), {}};
}

EncodedImage EncodeJpeg(const Image& a_image, int a_quality) {
    if (!a_image.IsWellFormed()) return EncodeFailure("JPEG", MalformedReason(a_image));
    // Checked first so that the caller gets a plain reason instead of libjpeg's own error text.
    if (a_image.m_width > JPEG_MAX_DIMENSION || a_image.m_height > JPEG_MAX_DIMENSION)
        return EncodeFailure("JPEG", "the image is larger than JPEG allows");
    JpegWriteSession session;
    // Quality outside 1..100 is brought to the nearest end: 0 becomes 1 and 150 becomes 100.
    if (!WriteJpegPixels(session, a_image, std::clamp(a_quality, 1, 100)))
        return EncodeFailure("JPEG", session.m_errors.m_message.m_text);
    // Copied because a vector cannot adopt libjpeg's malloc buffer, which the session frees on
    // return.
    return {std::vector<std::uint8_t>(session.m_buffer, session.m_buffer + session.m_size), {}};
}

} // namespace engine
