// A text written as a row of pictures, one a character, for digit and letter artwork. The main game's and the
// mini-games' image labels are this one under their own names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

namespace kit {

enum class PictureSource { File, Frame };
/// Where the label's origin lies on the row: its left edge, its middle or its right edge.
enum class RowAlign { Left, Centre, Right };

class PictureText : public engine::Node {
public:
    /// Shows `picture` for `character` from now on.
    void mapTextWithImageName(std::string_view character, std::string picture);
    /// Replaces what is shown. A character without a picture is left out, and the first of them logged.
    void setText(std::string_view text, float spacing, PictureSource source, RowAlign align);

    /// The pictures shown, in text order.
    [[nodiscard]] const std::vector<engine::Ref<engine::Sprite>>& letters() const { return letters_; }

private:
    std::vector<engine::Ref<engine::Sprite>> letters_;
    std::map<std::string, std::string, std::less<>> pictures_;
};

}  // namespace kit
