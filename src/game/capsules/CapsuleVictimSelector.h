#pragma once

#include <vector>

#include "platform/scene/Template.h"

/// Marks the figure that is trapped in a capsule.
class CapsuleVictim : public Component {};

/// Puts a random figure into its capsule; in a bonus level, an astronaut.
class CapsuleVictimSelector : public Component {
public:
    std::vector<Template<CapsuleVictim>> victimTemplates;
    Template<CapsuleVictim> astronautTemplate;

private:
    void Start() override;
};
