#pragma once

#include <string>
#include <vector>

#include "Scene/Node.h"
#include "Scene/ParticleRecipe.h"

namespace engine {

// Emits particles from its position while it is running.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     // particles stay behind when the emitter moves within its parent
        Grouped,  // particles move with the emitter
    };
    static constexpr float kEndless = -1;

    // None when the file is missing or malformed.
    static ParticleSystem* create(const std::string& file);

    explicit ParticleSystem(ParticleRecipe recipe);

    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setDuration(float seconds) { m_recipe.duration = seconds; }
    float getDuration() const { return m_recipe.duration; }
    // Leaves its parent once it has stopped emitting and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_removeOnFinish = remove; }

    // Stops emitting; the particles in the air live on.
    void stopSystem() { m_emitting = false; }
    // Starts again from nothing.
    void resetSystem();
    bool isActive() const { return m_emitting; }
    std::size_t getParticleCount() const { return m_particles.size(); }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    struct Particle {
        Point birthplace;  // the emitter's position at the time
        Point position;
        Point velocity;
        Point gravity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
    };

    void emit(float seconds);
    Particle newParticle() const;

    ParticleRecipe m_recipe;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_due = 0;  // particles owed, with the fraction carried between frames
    bool m_emitting = true;
    bool m_removeOnFinish = false;
};

}  // namespace engine
