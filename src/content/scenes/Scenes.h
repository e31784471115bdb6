#pragma once

class Scene;

namespace content {

inline constexpr char LogoSceneName[] = "LogoScene";
inline constexpr char LoaderSceneName[] = "LoaderScene";
inline constexpr char ManagersSceneName[] = "ManagersScene";
inline constexpr char InterfaceSceneName[] = "InterfaceScene";

/// Reads the tuning and the level sheets, and registers every scene. Throws an `AssetError` for a bad asset.
void RegisterScenes();
/// Loads the logo scene, from which the game goes on by itself.
void StartGame();
/// The same, without the logo.
void StartGameAtLoader();

void BuildLogoScene(Scene& scene);
void BuildLoaderScene(Scene& scene);
/// The managers and services that outlive a level.
void BuildManagersScene(Scene& scene);
/// The whole screen interface; permanent too.
void BuildInterfaceScene(Scene& scene);
/// Built afresh for every level.
void BuildGameScene(Scene& scene);

}  // namespace content
