/*
 * Emits, moves and draws the particles of one recipe. Entering the scene schedules update(), which
 * ages and moves the living particles, drops the dead and then emits new ones; draw() works out
 * each particle's size and colour from its age. A particle's position is an offset from the
 * emitter, and its birthplace is kept apart in the parent's space.
 */
#include "Scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Action/Action.h"
#include "Core/Random.h"
#include "Render/Renderer.h"

namespace engine {
namespace {

float drawFrom(ParticleRecipe::Range range) {
    return range.low == range.high ? range.low : std::lerp(range.low, range.high, Random::unit());
}

Color4 mixed(Color4 from, Color4 to, float t, Color4 tint) {
    const auto channel = [&](std::uint8_t Color4::*c) {
        // Worked out in float and narrowed once at the end: from 255 to 0 at t = 0.5 is 127.5, and
        // a tint of 128 makes it 64.
        return static_cast<std::uint8_t>((from.*c + (to.*c - from.*c) * t) * (tint.*c) / 255);
    };
    return {channel(&Color4::r), channel(&Color4::g), channel(&Color4::b), channel(&Color4::a)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    return recipe ? make<ParticleSystem>(std::move(*recipe)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : m_recipe(std::move(recipe)) {
    resetSystem();
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0;
    // The burst is simply owed from the start, so the first emit() pays it out under the same
    // limit as the rate.
    m_due = static_cast<float>(m_recipe.burst);
    m_emitting = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        // Velocity changes before position, so a frame's gravity already counts in that frame's
        // move.
        particle.velocity += particle.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before emit() counts the particles, so their room can be filled in the same
    // frame.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        emit(seconds);
    } else if (m_removeOnFinish && m_particles.empty()) {
        // Must stay the last step, as the parent may hold the last reference to this node.
        removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    // At a rate of 30, a frame of 0.05 seconds adds 1.5: one particle is born and 0.5 waits for
    // the next frame.
    m_due += m_recipe.rate * seconds;
    for (; m_due >= 1 && std::ssize(m_particles) < m_recipe.maxParticles; --m_due) m_particles.push_back(newParticle());
    m_due = std::fmod(m_due, 1.f);  // those that found no room are not made up for

    m_elapsed += seconds;
    // Checked after emitting, so a duration of 0 still lets the burst out. The tolerance covers a
    // sum of frame times that falls just short.
    if (m_recipe.duration >= 0 && m_elapsed + kTimeTolerance >= m_recipe.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const float angle = toRadians(drawFrom(m_recipe.angle));
    return {
        .birthplace = getPosition(),
        .position = {drawFrom(m_recipe.x), drawFrom(m_recipe.y)},
        .velocity = Point{std::cos(angle), std::sin(angle)} * drawFrom(m_recipe.speed),
        .gravity = {drawFrom(m_recipe.gravityX), drawFrom(m_recipe.gravityY)},
        .life = drawFrom(m_recipe.life),
        .startSize = drawFrom(m_recipe.startSize),
        .endSize = drawFrom(m_recipe.endSize),
        .rotation = drawFrom(m_recipe.rotation),
        .spin = drawFrom(m_recipe.spin),
    };
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toScreen) {
    if (!m_recipe.picture || !renderer.isRecording()) return;
    const SpriteFrame& picture = *m_recipe.picture;
    const Material material{picture.getTexture(), getShader(), m_recipe.blend};
    const Affine fromParent = nodeToParentTransform().inverted();
    const Color4 tint = getDisplayedColor();

    for (const Particle& particle : m_particles) {
        Point position = particle.position;
        // Takes the birthplace into the emitter's present space, which undoes its move since:
        // after a plain move from x = 10 to x = 30 the birthplace lies at -20.
        if (m_positionType == PositionType::Free) position += fromParent.apply(particle.birthplace);
        // A life of 0 would divide by zero; such a particle shows its end look until the next
        // update drops it.
        const float t = particle.life > 0 ? particle.age / particle.life : 1;
        // The size sets the width and the height follows in proportion: a 64 by 32 picture at size
        // 32 is drawn 32 by 16.
        const Size size =
            picture.getSize() * (std::lerp(particle.startSize, particle.endSize, t) / picture.getSize().width);
        renderer.drawTrimmedImage(material, picture.getInk(), picture.getRect(), {-size.center(), size},
                                  toScreen * Affine::translation(position) * Affine::rotation(particle.rotation),
                                  mixed(m_recipe.startColor, m_recipe.endColor, t, tint), &picture.knownQuarterPlace());
    }
}

}  // namespace engine
