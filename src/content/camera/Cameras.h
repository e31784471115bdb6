#pragma once

class Scene;

namespace content {

/// The real camera with its screen effects, and a virtual camera for each `CameraType`.
void AddCameras(Scene& scene);
/// Makes the cameras follow the alien. They must start before it, so they are added first and aimed afterwards.
void AimCamerasAtAlien(Scene& scene);

}  // namespace content
