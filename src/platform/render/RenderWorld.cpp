/*
 * Keeps the rosters of enabled screen layers and volumes up to date, and in the camera phase hands
 * one virtual camera to the brains.
 */
#include "platform/render/RenderWorld.h"

#include "platform/device/Screen.h"
#include "platform/render/PostProcessing.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/VirtualCamera.h"

void RenderWorld::Run(Phase phase) {
    if (phase != Phase::Cameras) return;
    Ref<VirtualCamera> newest;
    // Each visit overwrites the last, so the final camera in roster order wins; with none enabled,
    // the brains receive an empty reference.
    virtualCameras.ForEach([&](VirtualCamera& camera) { newest = camera; });
    brains.ForEach([&](CameraBrain& brain) { brain.Drive(newest); });
}

RenderView ScreenLayer::View() const { return RenderView::Flat({{}, Screen::Size()}, Screen::Size()); }
void ScreenLayer::OnEnable() { RenderWorld::Get().screenLayers.Add(*this); }
void ScreenLayer::OnDisable() { RenderWorld::Get().screenLayers.Remove(*this); }

void PostProcessVolume::OnEnable() { RenderWorld::Get().volumes.Add(*this); }
void PostProcessVolume::OnDisable() { RenderWorld::Get().volumes.Remove(*this); }
