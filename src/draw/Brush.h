// The tools the canvas paints with. A brush only describes the tool; the canvas builds the sprites that paint for it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace TavrelDraw {

using Color = engine::Color3B;

enum class BrushType { NormalPen, LightPen, DoubleColorPen, ChalkPen, RandomColorPen, Stamp, Eraser };

class Brush : public engine::Object {
public:
    [[nodiscard]] virtual float getScale() const { return scale; }
    virtual void setScale(float value) { scale = value; }
    [[nodiscard]] virtual BrushType getBrushType() const { return brushType; }

protected:
    explicit Brush(BrushType type) : brushType(type) {}

private:
    float scale = 1;
    BrushType brushType;
};

/// Makes a brush of scale 1 for the frame's pool.
template <class T>
[[nodiscard]] T* createBrush() {
    T* brush = new T();
    brush->autorelease();
    return brush;
}

/// The pencil: one solid round dab a point.
class NormalPen : public Brush {
public:
    NormalPen() : Brush(BrushType::NormalPen) {}
    [[nodiscard]] virtual Color getColor() const { return color; }
    virtual void setColor(Color value) { color = value; }

private:
    Color color;
};

/// The highlighter: a soft body, a faint glow that builds up where it overlaps, and a core above the stroke.
class LightPen : public Brush {
public:
    LightPen() : Brush(BrushType::LightPen) {}
    [[nodiscard]] virtual Color getMainColor() const { return mainColor; }
    virtual void setMainColor(Color value) { mainColor = value; }
    [[nodiscard]] virtual Color getShadowColor() const { return shadowColor; }
    virtual void setShadowColor(Color value) { shadowColor = value; }
    [[nodiscard]] virtual Color getCenterColor() const { return centerColor; }
    virtual void setCenterColor(Color value) { centerColor = value; }

private:
    Color mainColor, shadowColor, centerColor;
};

/// The two-colour pen: a wide stroke of the outside colour with a core of the inside colour over it.
class DoubleColorPen : public Brush {
public:
    DoubleColorPen() : Brush(BrushType::DoubleColorPen) {}
    [[nodiscard]] virtual Color getOutsideColor() const { return outsideColor; }
    virtual void setOutsideColor(Color value) { outsideColor = value; }
    [[nodiscard]] virtual Color getInsideColor() const { return insideColor; }
    virtual void setInsideColor(Color value) { insideColor = value; }

private:
    Color outsideColor, insideColor;
};

/// The chalk: grainy dabs, each turned its own way, spaced by a part of their width.
class ChalkPen : public Brush {
public:
    ChalkPen() : Brush(BrushType::ChalkPen) {}
    [[nodiscard]] virtual Color getColor() const { return color; }
    virtual void setColor(Color value) { color = value; }

private:
    Color color;
};

/// The colour pen: another colour of the palette at every touch and every move.
class RandomColorPen : public Brush {
public:
    RandomColorPen() : Brush(BrushType::RandomColorPen) {}
};

/// A stamp, placed where a touch begins.
class Stamp : public Brush {
public:
    Stamp() : Brush(BrushType::Stamp) {}
    [[nodiscard]] virtual std::string getFileName() const { return fileName; }
    virtual void setFileName(std::string value) { fileName = std::move(value); }

private:
    std::string fileName;
};

/// The eraser: takes the picture away under it.
class Eraser : public Brush {
public:
    Eraser() : Brush(BrushType::Eraser) {}
};

}  // namespace TavrelDraw
