// Sparkles, sprays and streams: a particle system in gravity mode, defined by a property list of the package,
// drawn as one batch of quads of its picture. Its randomness comes from the engine's one seam, so a seeded run
// repeats exactly.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Where particles live once emitted.
enum class ParticlePositionType {
    /// In the world: they stay where they were emitted when the emitter moves.
    Free,
    /// In the emitter's parent: they follow the emitter's parent but not the emitter.
    Relative,
    /// In the emitter: they move with it.
    Grouped,
};

/// A definition as the package writes it: degrees counter-clockwise from +x, points, seconds, colours 0 to 1.
struct ParticleDefinition {
    std::string texture;
    int maxParticles = 0;
    float duration = 0, emissionRate = 0;
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0, speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    Vec2 positionVariance;
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    bool additive = false;
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    static constexpr float kEndSizeSameAsStart = -1;

    /// Null, with one error naming the file, when the definition or its picture is missing or not one.
    static ParticleSystem* create(const std::string& plist);
    bool init(const std::string& plist);
    /// A system of a definition made in code, drawing `texture`.
    bool init(const ParticleDefinition& definition, Texture* texture);

    /// Stops emitting; the particles out there live out their lives.
    void stopSystem();
    /// Emits from the start again, without the particles out there.
    void resetSystem();
    /// Emitting, as opposed to stopped by stopSystem or by the end of its duration.
    [[nodiscard]] bool isActive() const { return active_; }
    /// Whether the system leaves its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    [[nodiscard]] ParticlePositionType getPositionType() const { return positionType_; }

    [[nodiscard]] int getParticleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const ParticleDefinition& getDefinition() const { return definition_; }
    void setDuration(float seconds) { definition_.duration = seconds; }
    void setEmissionRate(float perSecond) { definition_.emissionRate = perSecond; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }

    /// Where each particle is drawn now, in the system's own space.
    [[nodiscard]] std::vector<Vec2> particlePositions() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    struct Particle {
        Vec2 position;  // from the emission point
        Vec2 origin;    // the emission point, in the space that the position type names
        Vec2 velocity;
        Color4F color, colorDelta;
        float size = 0, sizeDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float radialAccel = 0, tangentialAccel = 0;
        float timeToLive = 0;
    };
    void emit();
    void live(Particle& particle, float dt) const;
    /// From the space that the position type names to the system's own.
    [[nodiscard]] AffineTransform particleToNode() const;

    ParticleDefinition definition_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    BlendFunc blend_ = blend::kNormal;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
