/*
 * Turns PNG, JPEG and TIFF bytes into premultiplied RGBA pictures and writes such pictures back as
 * PNG or JPEG. Loading reads the whole file, picks a decoder by the leading bytes, checks the size
 * of the result and then multiplies the colours by alpha where the decoder has not. Saving checks
 * the size first and encodes completely in memory before the file is replaced, so a failed
 * encoding leaves the old file alone. A decoder logs its own failure and returns nothing, which
 * callers pass on without a second message.
 */
#include "engine/core/Image.h"

#include <SDL_image.h>
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// jpeglib.h needs the C library's FILE and size_t first.
#include <jpeglib.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

enum class Format { Png, Jpeg, Tiff, Unknown };

// Goes by the content, so a wrong file extension does no harm. The length is compared first, which
// keeps short or empty input from being read past its end; TIFF has two signatures, one for each
// byte order.
Format formatOf(std::span<const unsigned char> bytes) {
    auto startsWith = [&](std::initializer_list<unsigned char> magic) {
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    if (startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) return Format::Png;
    if (startsWith({0xff, 0xd8, 0xff})) return Format::Jpeg;
    if (startsWith({'I', 'I', 42, 0}) || startsWith({'M', 'M', 0, 42})) return Format::Tiff;
    return Format::Unknown;
}

// Returns the empty result as well as logging, so a decoder can log and leave in a single return
// statement.
std::optional<Image> refuse(std::string_view name, std::string_view reason) {
    logError("Cannot decode the picture ", name, ": ", reason);
    return std::nullopt;
}

/// libpng stops reading once it has the pixels; a file without its end chunk has been cut all the same.
bool hasPngEnd(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // The whole file is searched, not just its tail, so extra bytes after the end chunk do not
    // make a picture count as cut.
    return std::search(bytes.begin(), bytes.end(), std::begin(kEnd), std::end(kEnd)) != bytes.end();
}

std::optional<Image> decodePng(std::span<const unsigned char> bytes, std::string_view name) {
    if (!hasPngEnd(bytes)) return refuse(name, "the file is cut short");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return refuse(name, png.message);
    // Asks libpng to convert whatever the file holds to four 8-bit channels. It must be set before
    // PNG_IMAGE_SIZE, which works out the buffer size from it.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string reason = png.message;
        png_image_free(&png);
        return refuse(name, reason);
    }
    return image;
}

/// libjpeg reports through callbacks; a fault jumps back to the decoder, and a warning (data cut short, a
/// damaged segment) counts as a fault too, since it means the picture is not what was meant.
struct JpegErrors {
    // Must stay the first member: libjpeg hands back only a pointer to this part, and jpegFault
    // casts it to the whole struct.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
};

// Replaces libjpeg's default error exit, which would end the process. The text is formatted before
// the jump, while the library's state still describes the fault; the function that called setjmp
// must still be running.
[[noreturn]] void jpegFault(j_common_ptr jpeg) {
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    errors->manager.format_message(jpeg, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpegMessage(j_common_ptr jpeg, int level) {
    // Negative levels are warnings; the others are trace messages and are dropped.
    if (level < 0) jpegFault(jpeg);
}

// Holds everything that must outlive a fault. A local variable changed after setjmp has no
// reliable value once longjmp returns there, while these members keep theirs, and the destructor
// releases the library's memory on both paths. `jpeg` points into `errors`, so the object must not
// be moved while decoding.
struct JpegDecoder {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    Image image;

    // Also sound if creation never happened: a zeroed struct has no memory manager, and libjpeg
    // then has nothing to release.
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg); }

    /// Kept apart from any object with a destructor, since a fault jumps out of it.
    bool decode(std::span<const unsigned char> bytes) {
        // The error handlers and the jump target have to be in place before
        // jpeg_create_decompress, since that call can already report a fault.
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jpegFault;
        errors.manager.emit_message = jpegMessage;
        if (setjmp(errors.jump)) return false;
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&jpeg, TRUE);
        // Reading the header picks a default output format, so this comes after it, and before
        // decompression starts, which fixes the format. The extension fills alpha with 255, so
        // premultiplying later leaves JPEG colours unchanged.
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        // The output size is settled once decompression has started, so the buffer cannot be sized
        // earlier.
        image.width = static_cast<int>(jpeg.output_width);
        image.height = static_cast<int>(jpeg.output_height);
        image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = image.pixels.data() + static_cast<size_t>(jpeg.output_scanline) * image.width * 4;
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
        return true;
    }
};

std::optional<Image> decodeJpeg(std::span<const unsigned char> bytes, std::string_view name) {
    auto decoder = std::make_unique<JpegDecoder>();
    if (!decoder->decode(bytes)) return refuse(name, decoder->errors.message);
    return std::move(decoder->image);
}

std::optional<Image> decodeTiff(std::span<const unsigned char> bytes, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_LoadTIF_RW(stream) : nullptr;
    // The TIFF loader leaves the stream open, so it is closed here whether or not decoding worked.
    if (stream) SDL_RWclose(stream);
    if (!decoded) return refuse(name, SDL_GetError());
    // RGBA32 means the bytes r, g, b, a in memory order on any processor, which is the layout
    // Image needs.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return refuse(name, SDL_GetError());
    Image image{rgba->w, rgba->h, {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4, while Image
        // has no padding between rows.
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width * 4,
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool wellFormed(const Image& image) {
    // The encoders index the pixels by width and height without further checks, so this must hold
    // before they run: a 2 by 3 picture needs exactly 24 bytes. Testing the signs first keeps a
    // negative size out of the unsigned product.
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

// Works on a copy, so the caller's picture stays premultiplied and can still be drawn.
std::vector<unsigned char> straightAlpha(const Image& image) {
    std::vector<unsigned char> pixels = image.pixels;
    unpremultiplyAlpha(pixels);
    return pixels;
}

struct JpegEncoder {
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    // Starting as null with size 0 tells jpeg_mem_dest to allocate the output itself with malloc,
    // hence the free in the destructor.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    ~JpegEncoder() {
        jpeg_destroy_compress(&jpeg);
        std::free(buffer);
    }

    /// `rgb` holds three bytes a pixel. Kept apart from any object with a destructor, since a fault jumps out.
    bool encode(const unsigned char* rgb, int width, int height, int quality) {
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jpegFault;
        if (setjmp(errors.jump)) return false;
        jpeg_create_compress(&jpeg);
        jpeg_mem_dest(&jpeg, &buffer, &size);
        jpeg.image_width = static_cast<JDIMENSION>(width);
        jpeg.image_height = static_cast<JDIMENSION>(height);
        jpeg.input_components = 3;
        jpeg.in_color_space = JCS_RGB;
        // Depends on the input colour space set above and resets the quality, so it belongs
        // between the two.
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            // libjpeg's row type is not const, but the compressor only reads the row.
            auto* row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(jpeg.next_scanline) * width * 3);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        // Flushes the remaining data; `buffer` and `size` describe the complete file only after
        // this call.
        jpeg_finish_compress(&jpeg);
        return true;
    }
};

std::optional<std::vector<unsigned char>> encodeJpeg(const Image& image, int quality) {
    std::vector<unsigned char> pixels = straightAlpha(image);
    std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
    // Drops each fourth byte: the third pixel moves from bytes 8 to 10 to bytes 6 to 8.
    for (size_t i = 0, j = 0; i < pixels.size(); i += 4, j += 3) std::memcpy(&rgb[j], &pixels[i], 3);
    auto encoder = std::make_unique<JpegEncoder>();
    // Quality outside 1 to 100 is pulled to the nearer end, so 0 encodes as 1 and 150 as 100.
    if (!encoder->encode(rgb.data(), image.width, image.height, std::clamp(quality, 1, 100))) return std::nullopt;
    return std::vector<unsigned char>(encoder->buffer, encoder->buffer + encoder->size);
}

}  // namespace

void premultiplyAlpha(std::span<unsigned char> rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, stored as
        // 100. Alpha 255 changes nothing, and alpha 0 clears the colour for good.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<unsigned char>((rgba[i + c] * alpha + 127) / 255);
    }
}

void unpremultiplyAlpha(std::span<unsigned char> rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Half of alpha is added for rounding: 100 at alpha 128 gives 25564 / 128, so 199, not
            // the 200 it may have started as. The cap handles a colour larger than its alpha: 200
            // at alpha 100 would be 510 and becomes 255.
            rgba[i + c] =
                alpha == 0 ? 0 : static_cast<unsigned char>(std::min(255u, (rgba[i + c] * 255 + alpha / 2) / alpha));
        }
    }
}

std::optional<Image> decodeImage(std::span<const unsigned char> bytes, std::string_view nameForErrors) {
    Format format = formatOf(bytes);
    std::optional<Image> image;
    if (format == Format::Png) image = decodePng(bytes, nameForErrors);
    if (format == Format::Jpeg) image = decodeJpeg(bytes, nameForErrors);
    if (format == Format::Tiff) image = decodeTiff(bytes, nameForErrors);
    if (format == Format::Unknown) {
        return refuse(nameForErrors, bytes.empty() ? "the file is empty" : "it is no PNG, JPEG or TIFF");
    }
    if (!image) return std::nullopt;
    if (!wellFormed(*image)) return refuse(nameForErrors, "it has no pixels");
    // The TIFF reader hands out premultiplied pixels already.
    if (format != Format::Tiff) premultiplyAlpha(image->pixels);
    return image;
}

std::optional<Image> loadImage(std::string_view packagedName) {
    auto bytes = FileUtils::instance().getFileData(packagedName);
    // The read has already logged the missing file.
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes, packagedName);
}

std::optional<Image> loadImageFile(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes, path);
}

namespace {

/// Encodes `pixels` (four or three bytes a pixel, as `format` says) as a PNG and writes it atomically.
bool writePng(const Image& image, const std::vector<unsigned char>& pixels, png_uint_32 format,
              const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = format;
    png_alloc_size_t size = 0;
    // A first pass that only measures: with `size` known, the buffer can be allocated before the
    // real write below.
    if (!png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, nullptr)) {
        logError("Cannot encode the picture ", path, ": ", png.message);
        return false;
    }
    std::vector<unsigned char> encoded(size);
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
        logError("Cannot encode the picture ", path, ": ", png.message);
        return false;
    }
    // The write sets `size` to the bytes it used; anything beyond them must not reach the file.
    encoded.resize(size);
    return writeFileAtomically(path, encoded);
}

}  // namespace

bool saveImagePng(const Image& image, const std::string& path) {
    if (!wellFormed(image)) {
        logError("Cannot save the picture ", path, ": it has no pixels");
        return false;
    }
    return writePng(image, straightAlpha(image), PNG_FORMAT_RGBA, path);
}

bool saveImagePngWithoutAlpha(const Image& image, const std::string& path) {
    if (!wellFormed(image)) {
        logError("Cannot save the picture ", path, ": it has no pixels");
        return false;
    }
    // Premultiplied colours are already the picture over black.
    std::vector<unsigned char> rgb(static_cast<size_t>(image.width) * image.height * 3);
    // Half-transparent white is stored as 128, 128, 128, 128 and is written as the grey 128, 128,
    // 128.
    for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) std::memcpy(&rgb[j], &image.pixels[i], 3);
    return writePng(image, rgb, PNG_FORMAT_RGB, path);
}

bool saveImageJpeg(const Image& image, const std::string& path, int quality) {
    if (!wellFormed(image)) {
        logError("Cannot save the picture ", path, ": it has no pixels");
        return false;
    }
    std::optional<std::vector<unsigned char>> encoded = encodeJpeg(image, quality);
    if (!encoded) {
        logError("Cannot encode the picture ", path);
        return false;
    }
    return writeFileAtomically(path, *encoded);
}

}  // namespace engine
