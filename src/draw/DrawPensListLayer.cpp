/*
 * Fills two grids of cells, one with the colours of a pen and one with stamps. Every cell but the
 * rainbow one is made from a normal and a chosen background carrying the same picture, and the
 * base grid receives the finished cells together with a list of row lengths. The pen grid rebuilds
 * its cells whenever setPenType gets a different type; the stamp grid loads its cells once, at the
 * end of its init.
 */
#include "draw/DrawPensListLayer.h"

#include "draw/Decor.h"
#include "draw/ResourcesLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr const char* kColourCell = "draw_xzd1.png";
constexpr const char* kColourCellChosen = "draw_xzd.png";
constexpr const char* kRainbowCell = "draw_cbd.png";
constexpr const char* kStampCell = "draw_xkd.png";
constexpr const char* kStampCellChosen = "draw_xjd.png";
constexpr float kStampScale = 0.45f;

/// The swatch of one colour of a pen, as its cell shows it.
struct Swatch {
    const char* frame;
    float scale;
    /// How far the swatch sinks on the chosen cell.
    float drop;
};

// The last number is the drop on the chosen cell: the chalk swatch moves by 4, the pencil and
// highlighter swatches by 1.
constexpr Swatch kPencilSwatch{"draw_qbbc.png", 1.0f, 1};
constexpr Swatch kHighlighterSwatch{"draw_scb.png", 0.6f, 1};
constexpr Swatch kChalkSwatch{"draw_fbbc.png", 1.0f, 4};
constexpr Swatch kTwoColourCore{"draw_sscb1.png", 1.0f, 2};
constexpr Swatch kTwoColourRing{"draw_sscb2.png", 1.0f, 2};

// Puts the same swatch on both backgrounds in one colour, so that choosing a cell changes its
// frame and not its colour. A layer that could not be added is left out.
void lay(Scale9Sprite* normal, Scale9Sprite* chosen, const Swatch& swatch, Color color) {
    for (Sprite* layer :
         {addLayer(normal, swatch.frame, swatch.scale), addLayer(chosen, swatch.frame, swatch.scale, swatch.drop)}) {
        if (layer) layer->setColor(color);
    }
}

}  // namespace

DrawPensListLayer* DrawPensListLayer::create(float width, float height) {
    return engine::createNodeWith<DrawPensListLayer>(&DrawPensListLayer::initWithWidthAndHeight, width, height);
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    if (!VQCellGrid::initWithWidthAndHeight(width, height)) return false;
    // With -1 here the call below cannot match the current type, so the pencil cells do get built.
    penType = -1;
    setPenType(0);
    return true;
}

void DrawPensListLayer::setPenType(PenType type) {
    // Picking the same pen again keeps the present cells instead of rebuilding them.
    if (type == penType) return;
    penType = type;
    setAllButtons(cellsFor(type));
    // Four rows of six hold 24 colours; the colour pen has a single row with its one cell.
    setLayout(type == 4 ? std::vector<int>{1} : std::vector<int>{6, 6, 6, 6});
}

VQCellGrid::Cells DrawPensListLayer::cellsFor(PenType type) {
    Cells cells;
    if (type == 4) {
        // The rainbow cell has no chosen background, so null is passed for it.
        if (auto* cell = makeCell(this, 0, frameBackground(kRainbowCell), nullptr)) cells.emplace_back(cell);
        return cells;
    }
    ResourcesLoader& loader = resources();
    for (int i = 0; i < ResourcesLoader::kColorCount; ++i) {
        Scale9Sprite* normal = frameBackground(kColourCell);
        Scale9Sprite* chosen = frameBackground(kColourCellChosen);
        // Leaves the loop, not just this colour: the cells made so far are returned and the grid
        // comes out shorter.
        if (!normal || !chosen) break;
        auto index = static_cast<size_t>(i);
        switch (type) {
            case 1:
                lay(normal, chosen, kHighlighterSwatch, loader.getLightPenFiles()[index].color);
                break;
            case 2: {
                const DoubleColorPenFile& pair = loader.getDoubleColorPenFiles()[index];
                // One cell shows both colours of the pair, the inside one on the core and the
                // outside one on the ring.
                lay(normal, chosen, kTwoColourCore, pair.insideColor);
                lay(normal, chosen, kTwoColourRing, pair.outsideColor);
                break;
            }
            case 3:
                lay(normal, chosen, kChalkSwatch, loader.getChalkPenFiles()[index].color);
                break;
            // Type 0 comes here, as would any type without a case above.
            default:
                lay(normal, chosen, kPencilSwatch, loader.getNormalPenFiles()[index].color);
                break;
        }
        if (auto* cell = makeCell(this, i, normal, chosen)) cells.emplace_back(cell);
    }
    return cells;
}

DrawStampsListLayer* DrawStampsListLayer::create(float width, float height) {
    return engine::createNodeWith<DrawStampsListLayer>(&DrawStampsListLayer::initWithWidthAndHeight, width, height);
}

bool DrawStampsListLayer::initWithWidthAndHeight(float width, float height) {
    if (!VQCellGrid::initWithWidthAndHeight(width, height)) return false;
    loadButtons();
    return true;
}

void DrawStampsListLayer::loadButtons() {
    Cells cells;
    const auto& stamps = resources().getStampFiles();
    // The number of cells follows the loader's list, while the layout below is fixed at 6 rows of
    // 4, so the two agree at 24 stamps.
    for (int i = 0; i < static_cast<int>(stamps.size()); ++i) {
        const std::string& stamp = stamps[static_cast<size_t>(i)].fileName;
        Scale9Sprite* normal = frameBackground(kStampCell);
        Scale9Sprite* chosen = frameBackground(kStampCellChosen);
        // A missing frame ends the loading early, but the cells already made are still shown.
        if (!normal || !chosen) break;
        addLayer(normal, stamp, kStampScale);
        addLayer(chosen, stamp, kStampScale, 1);
        if (auto* cell = makeCell(this, i, normal, chosen)) cells.emplace_back(cell);
    }
    setAllButtons(std::move(cells));
    setLayout({4, 4, 4, 4, 4, 4});
}

}  // namespace TavrelDraw
