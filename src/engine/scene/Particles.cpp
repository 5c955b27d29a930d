/*
 * Runs a particle emitter: it reads a definition from a property list, spawns particles at a
 * steady rate, ages and moves them, and draws each one as a textured quad. An update emits first,
 * then checks the duration, then ages the particles and drops the dead ones. Particles are stored
 * in the space that the position type names: emit goes into it through the inverse of
 * particleToNode, and drawing comes back through particleToNode. Changing the position type while
 * particles are out therefore reinterprets the origins they already hold.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

/// -1 to 1.
float spread() {
    // Dividing by 2^30 maps a draw from 0 to 2^31 - 1 onto 0 to 2: a draw of 0 gives -1, and 2^30
    // gives 0.
    return static_cast<float>(lrand48()) / 1073741824.0f - 1;
}

float real(const PlistValue& plist, std::string_view key) {
    return static_cast<float>(plist[key].asReal(0));
}

Color4F color(const PlistValue& plist, std::string_view key, Color4F fallback) {
    // Anything but an array falls back as a whole; within an array each channel is read on its
    // own, with 0 as its default.
    const PlistValue& rgba = plist[key];
    if (!rgba.isArray()) return fallback;
    auto c = [&rgba](size_t i) { return static_cast<float>(rgba[i].asReal(0)); };
    return {c(0), c(1), c(2), c(3)};
}

ParticleDefinition readDefinition(const PlistValue& plist) {
    ParticleDefinition d;
    d.texture = plist["texture"].asString("");
    d.maxParticles = static_cast<int>(plist["maxParticles"].asInt(0));
    d.duration = real(plist, "duration");
    d.emissionRate = real(plist, "emissionRate");
    d.lifespan = real(plist, "lifespan");
    d.lifespanVariance = real(plist, "lifespanVariance");
    d.angle = real(plist, "angle");
    d.angleVariance = real(plist, "angleVariance");
    d.speed = real(plist, "speed");
    d.speedVariance = real(plist, "speedVariance");
    d.gravity = {real(plist, "gravityX"), real(plist, "gravityY")};
    d.radialAccel = real(plist, "radialAccel");
    d.radialAccelVariance = real(plist, "radialAccelVariance");
    d.tangentialAccel = real(plist, "tangentialAccel");
    d.tangentialAccelVariance = real(plist, "tangentialAccelVariance");
    d.positionVariance = {real(plist, "positionVarianceX"), real(plist, "positionVarianceY")};
    d.startSize = real(plist, "startSize");
    d.startSizeVariance = real(plist, "startSizeVariance");
    d.endSize = real(plist, "endSize");
    d.endSizeVariance = real(plist, "endSizeVariance");
    d.startSpin = real(plist, "startSpin");
    d.startSpinVariance = real(plist, "startSpinVariance");
    d.endSpin = real(plist, "endSpin");
    d.endSpinVariance = real(plist, "endSpinVariance");
    constexpr Color4F kNoVariance{0, 0, 0, 0};
    d.startColor = color(plist, "startColor", {});
    d.startColorVariance = color(plist, "startColorVariance", kNoVariance);
    d.endColor = color(plist, "endColor", {});
    d.endColorVariance = color(plist, "endColorVariance", kNoVariance);
    d.additive = plist["additive"].asBool(false);
    return d;
}

// The sum is clamped to the unit range, so a base of 0.9 with variance 0.3 and a draw of 0.5 gives
// 1, not 1.05.
Color4F varied(Color4F base, Color4F variance) {
    auto one = [](float c, float v) { return std::clamp(c + v * spread(), 0.0f, 1.0f); };
    // One draw a channel, in the order r, g, b, a.
    float r = one(base.r, variance.r), g = one(base.g, variance.g), b = one(base.b, variance.b);
    return {r, g, b, one(base.a, variance.a)};
}

// Rounds to the nearest step, so 0.5 gives 128. The clamp keeps values outside the unit range from
// wrapping around in the cast.
std::uint8_t byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    return createNode<ParticleSystem>(plist);
}

bool ParticleSystem::init(const std::string& plist) {
    std::optional<PlistValue> file = loadPlist(plist);
    if (!file) return false;
    if (!file->isDict() || !(*file)["texture"].isString()) {
        logError("Not a particle definition: ", plist);
        return false;
    }
    ParticleDefinition definition = readDefinition(*file);
    // The picture is looked up beside the definition: "fx/a.plist" gives "fx/". Without a slash,
    // npos + 1 wraps to 0 and the folder is empty.
    std::string folder = plist.substr(0, plist.find_last_of('/') + 1);
    Texture* texture = TextureCache::instance().addImage(folder + definition.texture);
    return texture && init(definition, texture);
}

bool ParticleSystem::init(const ParticleDefinition& definition, Texture* texture) {
    if (!texture) return false;
    // The system keeps its own copy, so setDuration and setEmissionRate change this system alone.
    definition_ = definition;
    texture_ = texture;
    blend_ = definition.additive ? blend::kAdditive : blend::kNormal;
    // A negative maximum would turn into a huge size_t here, hence the floor of 0.
    particles_.reserve(static_cast<size_t>(std::max(0, definition.maxParticles)));
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

// Update emits nothing and counts no time while active_ is false, and only resetSystem sets it
// again.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = definition_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

AffineTransform ParticleSystem::particleToNode() const {
    switch (positionType_) {
        case ParticlePositionType::Free:
            return worldToNodeTransform();
        // Relative particles are stored in the parent's space, so undoing the node's own transform
        // brings them into the node.
        case ParticlePositionType::Relative:
            return nodeToParentTransform().inverted();
        case ParticlePositionType::Grouped:
            return {};
    }
    return {};
}

// Every random value is drawn before the lifetime is checked, so a particle that is discarded uses
// up as many draws as one that is kept. Adding, removing or reordering a spread() call changes
// what a seeded run produces.
void ParticleSystem::emit() {
    const ParticleDefinition& d = definition_;
    Particle p;
    p.timeToLive = std::max(0.0f, d.lifespan + d.lifespanVariance * spread());
    p.position = {d.positionVariance.x * spread(), d.positionVariance.y * spread()};
    // The node's own zero point, carried into the storage space. Offset and velocity are added
    // along that space's axes, so turning a Free emitter does not turn its spray.
    p.origin = particleToNode().inverted().apply(Vec2{});
    p.color = varied(d.startColor, d.startColorVariance);
    Color4F end = varied(d.endColor, d.endColorVariance);
    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
    float endSize =
        d.endSize == kEndSizeSameAsStart ? p.size : std::max(0.0f, d.endSize + d.endSizeVariance * spread());
    p.rotation = d.startSpin + d.startSpinVariance * spread();
    float endRotation = d.endSpin + d.endSpinVariance * spread();
    float angle = degreesToRadians(d.angle + d.angleVariance * spread());
    float speed = d.speed + d.speedVariance * spread();
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = d.radialAccel + d.radialAccelVariance * spread();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * spread();
    // Leaves before the divisions by the lifetime below. The caller still subtracts the interval,
    // so its loop ends even if no particle is ever added.
    if (p.timeToLive <= 0) return;
    float life = p.timeToLive;
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    // Changes are kept per second: growing from 10 to 30 over 2 seconds gives 10.
    p.sizeDelta = (endSize - p.size) / life;
    p.rotationDelta = (endRotation - p.rotation) / life;
    particles_.push_back(p);
}

void ParticleSystem::live(Particle& p, float dt) const {
    Vec2 radial = p.position.normalized();
    // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
    p.velocity += (radial * p.radialAccel + tangential + definition_.gravity) * dt;
    // Uses the velocity just updated, so the order of these two steps affects the path.
    p.position += p.velocity * dt;
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
               p.color.a + p.colorDelta.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

// Particles emitted here are also aged and moved by the whole dt below, so one whose life is no
// longer than dt is gone before it is drawn.
void ParticleSystem::update(float dt) {
    const ParticleDefinition& d = definition_;
    if (active_ && d.emissionRate > 0) {
        float interval = 1 / d.emissionRate;
        // Time is not saved up while the system is full, which avoids a burst as soon as places
        // free up.
        if (getParticleCount() < d.maxParticles) emitCounter_ += dt;
        // The remainder carries over to the next update: at 10 a second, a dt of 0.25 emits two
        // particles and leaves 0.05.
        while (getParticleCount() < d.maxParticles && emitCounter_ > interval) {
            emit();
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // The infinite duration is negative, so without the first test it would stop the system at
        // once.
        if (d.duration != kDurationInfinity && d.duration < elapsed_) stopSystem();
    }
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0) live(p, dt);
    }
    // The survivors keep their order, so older particles are still drawn before newer ones.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
    // Removal is the last step, and no member is touched after it. An endless system gets here
    // only after stopSystem.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    AffineTransform toNode = particleToNode();
    std::vector<Vec2> positions;
    positions.reserve(particles_.size());
    for (const Particle& p : particles_) positions.push_back(toNode.apply(p.origin + p.position));
    return positions;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
    if (particles_.empty()) return;
    AffineTransform toNode = particleToNode();
    GpuTexture* gpu = texture_->gpu();
    const Rect& pixels = texture_->pixelRect();
    // The picture may be one part of a larger texture: pixels 64 to 128 of a width of 256 give
    // 0.25 to 0.5.
    float u0 = pixels.minX() / static_cast<float>(gpu->width()), u1 = pixels.maxX() / static_cast<float>(gpu->width());
    float v0 = pixels.minY() / static_cast<float>(gpu->height());
    float v1 = pixels.maxY() / static_cast<float>(gpu->height());
    float opacity = static_cast<float>(opacity_) / 255;
    for (const Particle& p : particles_) {
        Vec2 centre = toNode.apply(p.origin + p.position);
        float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
        // Colours are premultiplied: full red at alpha 0.5 becomes (128, 0, 0, 128).
        Color4B tint{byte(p.color.r * alpha), byte(p.color.g * alpha), byte(p.color.b * alpha), byte(alpha)};
        // Spins are clockwise, as node rotations.
        float turn = -degreesToRadians(p.rotation), half = p.size / 2;
        // With size 10 and a rotation of 90, across is (0, -5) and up is (5, 0), so the picture's
        // right side points down.
        Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * half, up = Vec2(-std::sin(turn), std::cos(turn)) * half;
        TexturedVertex corners[4] = {
            {world.apply(centre - across - up), u0, v1, tint},
            {world.apply(centre + across - up), u1, v1, tint},
            {world.apply(centre - across + up), u0, v0, tint},
            {world.apply(centre + across + up), u1, v0, tint},
        };
        renderer.drawQuad(gpu, blend_, corners);
    }
}

}  // namespace engine
