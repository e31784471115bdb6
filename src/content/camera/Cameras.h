#pragma once

class CameraManager;
class Player;
class Scene;

namespace content {

/// The real camera with its screen effects, and a virtual camera for each `CameraType`.
CameraManager& AddCameras(Scene& scene);
/// Makes the cameras follow the alien. They must start before it, so they are added first and aimed afterwards.
void AimCameras(CameraManager& manager, const Player& alien);

}  // namespace content
