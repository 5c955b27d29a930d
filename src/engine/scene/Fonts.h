// Text as pictures: finding an installed font that has every glyph of a text, and drawing the text with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Image.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

namespace fonts {

/// The file of the font to draw `utf8` with: the family asked for if it is installed and has every glyph of the text,
/// else the first installed font that has them all, the game's own fonts (Comic Neue, then the Japanese rounded
/// one) first. A name with "Bold" in it prefers bold faces. Empty when no installed font has every glyph.
[[nodiscard]] std::string fileFor(std::string_view family, std::string_view utf8);

struct TextStyle {
    std::string file;
    int pixelSize = 0;
    /// Lines longer than this many pixels break between words; 0 breaks only at newlines.
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
};

/// The text in white, premultiplied, one line a row of text, lines aligned among themselves.
/// Nullopt (and one error) if the font does not open; an empty text gives an empty image.
[[nodiscard]] std::optional<Image> render(std::string_view utf8, const TextStyle& style);

}  // namespace fonts
}  // namespace engine
