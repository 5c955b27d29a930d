// Small helpers for the pictures of the mini-games: their sprites, buttons and flip-books.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/widgets/Menu.h"
#include "minigames/framework/MiniGameUtil.h"

namespace engine {
class Animation;
class Node;
class Sprite;
}  // namespace engine
class MiniGameImageLabelSprite;

namespace minigames {

/// A sprite of the framework's shared pictures.
[[nodiscard]] engine::Sprite* commonSprite(std::string_view file);
/// A button of two shared pictures.
[[nodiscard]] engine::MenuItemImage* commonButton(std::string_view normal, std::string_view selected,
                                                  engine::MenuItem::Callback action);
/// Shows the whole of `path` on `sprite`, at that picture's own size.
void showPicture(engine::Sprite* sprite, const std::string& path);
/// A flip-book of pictures of one folder, `delay` seconds a picture.
[[nodiscard]] engine::Animation* flipBook(MiniGamePath folder, std::initializer_list<std::string_view> files,
                                          float delay);
using kit::numbered;
/// A centred number of the shared digit pictures "<prefix>0.png" to "<prefix>9.png", and "<prefix>minus.png" for a
/// minus sign.
[[nodiscard]] MiniGameImageLabelSprite* numberLabel(const std::string& prefix, int n);
/// Places `child` at the fractions `fx` and `fy` of `parent`'s size, and adds it; a null child is left out.
void addAt(engine::Node* parent, engine::Node* child, float fx, float fy);

}  // namespace minigames
