#pragma once

#include "platform/scene/Component.h"

enum class RoadTypes { None, Main, Event, End, EventJump };

/// Tells the alien what kind of road a part is.
class BaseRoadFeature : public Component {
public:
    virtual RoadTypes RoadType() const = 0;
    virtual void Init() {}
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerExit() {}
};

/// The road that the level's objects stand on.
class MainRoadFeature : public BaseRoadFeature {
public:
    RoadTypes RoadType() const override { return RoadTypes::Main; }
};

/// The road of the merge area.
class EventRoadFeature : public BaseRoadFeature {
public:
    RoadTypes eventRoadType = RoadTypes::Event;
    Ref<GameObject> alienLiePoint;

    Ref<GameObject> AlienLiePoint() const { return alienLiePoint; }
    bool IsEventFinished() const { return isEventFinished; }

    RoadTypes RoadType() const override { return eventRoadType; }
    void OnPlayerEnter() override { isEventFinished = false; }
    void OnPlayerExit() override { isEventFinished = true; }

private:
    bool isEventFinished = false;
};
