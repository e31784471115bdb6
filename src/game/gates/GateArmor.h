#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Rigidbody;
class Text;

/// Planks in front of a gate, which fall as the arms hit them. While it stands, the gate cannot be taken.
class GateArmor : public Component {
public:
    /// The last ones fall first.
    std::vector<Ref<Rigidbody>> gateBarriers;
    Ref<Text> armorText;

    bool IsActive() const;
    float ArmorValue() const { return armorValue; }
    /// Raises it, unless the value is 0.
    void Initialize(float value);
    virtual void GetHit(float damage);
    void DestroyArmor();

protected:
    /// Takes the damage off, and says how many of `pieceCount` pieces still stand.
    size_t Wear(float damage, size_t pieceCount);

private:
    float armorValue = 0;
    float armorValueMax = 0;
};

/// Armour of slime, whose blobs burst.
class GateSlimeArmor : public GateArmor {
public:
    std::vector<Ref<GameObject>> slimeRoots;

    void GetHit(float damage) override;
};
