#pragma once

#include "content/environment/Plot.h"
#include "game/environment/EnvironmentManager.h"

namespace content::scenery {

/// The ground has this colour at this distance from the middle of the road, and blends to that of the next stop.
struct GroundStop {
    float x;
    Color color;
};

/// All that sets one environment apart from the others.
struct Place {
    std::string name;
    EnvironmentType type;
    Color haze;
    Color zenith;
    Color road;
    /// From the road outwards. The first colour also lies under the road.
    std::vector<GroundStop> leftGround, rightGround;
    /// Fills one tile of one side.
    std::function<void(Plot&)> decorate;
    std::function<void(Horizon&)> paintHorizon;
    /// Adds the loose props of a side, which is -1 on the left and 1 on the right.
    std::function<void(GameObject& parent, float side)> addProps;
};

EnvironmentTemplate MakeEnvironment(Place place);

/// A row of palms along the road.
void AddPalms(GameObject& parent, float x, float spacing, Color base);
/// A row of props that is scattered anew for each level.
void AddScatteredProps(GameObject& parent, float side, const std::shared_ptr<Mesh>& mesh, float shadowSize);

Place City();
Place Coast();
Place Resort();
Place Desert();
Place RedPlanet();

}  // namespace content::scenery
