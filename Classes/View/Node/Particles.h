#pragma once

#include "Prelude.h"
#include "Scene/ParticleSystem.h"

namespace Tolvane {

// Adds an effect whose particles move with the parent, and which leaves when it has finished.
inline void addParticles(Node& parent, const std::string& file, Point position = {}) {
    ParticleSystem* effect = ParticleSystem::create(file);
    if (!effect) return;
    effect->setPositionType(ParticleSystem::PositionType::Grouped);
    effect->setAutoRemoveOnFinish(true);
    effect->setPosition(position);
    parent.addChild(effect);
}

}  // namespace Tolvane
