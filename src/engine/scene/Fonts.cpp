/*
 * Finds an installed font file that has every character of a text, through fontconfig, and draws
 * text with such a file into a premultiplied RGBA image, through SDL_ttf. fileFor() walks a list
 * of fonts sorted by preference and returns a path; render() takes a path and a pixel size from
 * its style. Sorted lists and open fonts are kept in static maps, so the costly sort and the
 * opening are done once for each key.
 */
#include "engine/scene/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace engine::fonts {

namespace {

/// The game's own fonts, tried after the family asked for: one for Latin text, one that has Japanese.
constexpr const char* kFallbacks[] = {"Comic Neue", "MotoyaLMaru"};

// Characters below 0x20, such as line breaks, are left out, or covers() would look for glyphs for
// them. Decoding stops at the first malformed or cut-off sequence and keeps what came before it:
// "A\nB" gives 0x41, 0x42.
std::vector<FcChar32> codepoints(std::string_view utf8) {
    std::vector<FcChar32> result;
    const auto* bytes = reinterpret_cast<const FcChar8*>(utf8.data());
    int left = static_cast<int>(utf8.size());
    while (left > 0) {
        FcChar32 c = 0;
        int used = FcUtf8ToUcs4(bytes, &c, left);
        if (used <= 0) break;
        if (c >= 0x20) result.push_back(c);
        bytes += used;
        left -= used;
    }
    return result;
}

/// Every installed scalable font, those of the families asked for first, each with its glyphs.
const FcFontSet* fontsByPreference(std::string_view family) {
    // Kept for the life of the process, and reachable to its end.
    static auto& sorted = *new std::map<std::string, FcFontSet*, std::less<>>;
    auto found = sorted.find(family);
    if (found != sorted.end()) return found->second;
    FcPattern* pattern = FcPatternCreate();
    std::string name(family);
    // The order in which families are added is their order of preference, so the one asked for
    // must come before the fallbacks.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    for (const char* fallback : kFallbacks) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback));
    }
    if (name.find("Bold") != std::string::npos) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the sort: they apply the configured rules and fill in
    // what the pattern leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    // A null result is stored too, so a failed sort is not tried again for that family.
    return sorted.emplace(name, fonts).first->second;
}

// An empty text is covered by any font with a character set, unless the font says it is not
// scalable.
bool covers(FcPattern* font, const std::vector<FcChar32>& text) {
    FcCharSet* glyphs = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &glyphs) != FcResultMatch) return false;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return false;
    for (FcChar32 c : text) {
        if (!FcCharSetHasChar(glyphs, c)) return false;
    }
    return true;
}

// Only a font that opened is stored, so a failure is logged and tried again on the next call.
TTF_Font* openFont(const std::string& file, int pixelSize) {
    static auto& open = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    auto key = std::make_pair(file, pixelSize);
    if (auto found = open.find(key); found != open.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("No text drawing: ", TTF_GetError());
        return nullptr;
    }
    // At 72 dots an inch a point of the font is a pixel.
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        logError("Cannot open the font ", file, ": ", TTF_GetError());
        return nullptr;
    }
    return open.emplace(key, font).first->second;
}

int wrappedAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// One font must have the whole text, as fonts are never mixed: a text of Latin and Japanese passes
// over a preferred font that has only Latin. Empty if none has it all.
std::string fileFor(std::string_view family, std::string_view utf8) {
    const FcFontSet* fonts = fontsByPreference(family);
    if (!fonts) return {};
    std::vector<FcChar32> text = codepoints(utf8);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (covers(fonts->fonts[i], text) && FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            return reinterpret_cast<const char*>(file);
        }
    }
    return {};
}

// No value means that the font or the pixel conversion failed; an empty image means that there was
// nothing to draw.
std::optional<Image> render(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = openFont(style.file, style.pixelSize);
    if (!font) return std::nullopt;
    if (utf8.empty()) return Image{};
    std::string text(utf8);
    // The open font is shared by all texts of its file and size, so the alignment is set before
    // each drawing, or the last text's would remain.
    TTF_SetFontWrappedAlign(font, wrappedAlignment(style.alignment));
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(style.wrapWidth));
    if (!drawn) return Image{};  // nothing but line breaks or unprintable characters
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        logError("Cannot draw the text \"", text, "\": ", SDL_GetError());
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, std::vector<unsigned char>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    size_t row = static_cast<size_t>(rgba->w) * 4;
    // Rows are copied one by one because a surface's pitch may be more than its width times 4,
    // while the image's rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + y * row, static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch,
                    row);
    }
    SDL_FreeSurface(rgba);
    premultiplyAlpha(image.pixels);
    return image;
}

}  // namespace engine::fonts
