// A picture that the game draws into: nodes visited between begin and end land in its texture, which its sprite
// shows, centred on the render texture's position. It keeps its contents through a lost GL context when they were
// read back before (saveContents, or renderTexturesWillLoseContext for all of them). While nothing has been drawn
// into it since it was made or cleared, its sprite draws nothing over what lies under it, and it has nothing to
// read back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    /// `width` x `height` points, at the package's pixels a point; transparent to start with.
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);
    ~RenderTexture() override;

    /// Until end, whatever is drawn lands in the texture, whose lower left corner is the origin. Begin keeps what
    /// is there. It works outside the frame's drawing as well as inside it.
    void begin();
    /// Begin, then clear to the colour (components 0 to 1, not premultiplied).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    /// Replaces every pixel with the colour (components 0 to 1, not premultiplied).
    void clear(float r, float g, float b, float a);
    /// Draws a node into the texture: `node->visit` as if the node's parent stood at the texture's lower left.
    /// Only between begin and end.
    void visitInto(Node& node);

    /// The sprite that shows the texture, a child at the centre.
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }
    /// The pixels, top row first, premultiplied.
    [[nodiscard]] Image newImage();
    /// Writes the pixels as a PNG (or a JPEG for a name ending in ".jpg") in the writable folder. Without alpha, the
    /// picture is what it shows over black, and a PNG has no alpha channel. False, with one error, if it cannot.
    [[nodiscard]] bool saveToFile(const std::string& fileName, bool withAlpha = true);

    /// Reads the pixels back so that they come again after a lost context.
    void saveContents();
    /// Every pixel is clear: nothing was drawn into the texture since it was made or last cleared whole.
    [[nodiscard]] bool isClear() const { return *clear_; }

private:
    [[nodiscard]] Rect view() const;

    Ref<GpuTexture> gpu_;
    Ref<Sprite> sprite_;
    /// The pixels last read back, put back whenever the context is new, until the contents change.
    std::shared_ptr<std::optional<Image>> saved_;
    /// Shared with the sprite, which may outlive the render texture.
    std::shared_ptr<bool> clear_;
    /// The renderer's draw calls when the texture was begun or last cleared whole: any more were drawn into it.
    int callsSinceClear_ = 0;
    bool drawing_ = false;
};

/// Reads every render texture back, for the moment the game goes to the background and may lose its context.
void renderTexturesWillLoseContext();

}  // namespace engine
