#pragma once

#include "platform/core/Roster.h"
#include "platform/core/System.h"

class Camera;
class CameraBrain;
class PostProcessVolume;
class Renderer;
class ScreenLayer;
class VirtualCamera;

/// The enabled components that a picture is made of. It also drives the cameras each frame.
class RenderWorld : public System<RenderWorld> {
public:
    Roster<Renderer> renderers;
    Roster<ScreenLayer> screenLayers;
    Roster<Camera> cameras;
    Roster<VirtualCamera> virtualCameras;
    Roster<CameraBrain> brains;
    Roster<PostProcessVolume> volumes;

    void Run(Phase phase) override;
};
