#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Obstacle;
class ParticleSystem;
class TruckPortalController;
class UfoBonus;

enum class PortalType { Normal, In, Out };

/// Two UFOs: the first sucks the alien up, the second sets it down. Running into its obstacle instead sends both away.
class UfoPortal : public Component {
public:
    ::PortalType portalType = ::PortalType::Normal;
    /// Empty for a portal that stands alone.
    Ref<UfoBonus> ufoBonus;
    /// Where the alien is lifted to, and where it is set down.
    Ref<GameObject> startPos, endPos;
    Ref<GameObject> firstUfo, secondUfo;
    Ref<ParticleSystem> trailParticle, vacuumParticle, landingParticle, ascendingParticle, descendingParticle;
    /// Empty for a portal that cannot be missed.
    Ref<Obstacle> obstacle;
    /// The obstacle is a truck, which bursts open.
    bool suprise = false;
    Ref<TruckPortalController> truckController;
    float ascendTime = 0.25f;

    Event<> OnVacuumStartEvent;
    Event<> OnHitEvent;

    ::PortalType PortalType() const { return portalType; }
    Ref<GameObject> StartPos() const { return startPos; }
    Ref<GameObject> EndPos() const { return endPos; }
    /// That of its section.
    Vec2 XRange() const;

    void SetUfoType(::PortalType type, Ref<UfoBonus> section);
    void SetEndPosX(float xPos);
    void CloseEndPos();
    /// Clears the road where the alien will land.
    void CloseLevelElements();

    // The steps of a flight, as the alien calls them.
    void VacuumStart(float liftTime);
    void Arrived(float moveTime);
    void Transferred() {}
    void Landed();

private:
    void Start() override;
    void OnHit();
    Routine Vacuum();
    Routine Deliver(float moveTime);
};
