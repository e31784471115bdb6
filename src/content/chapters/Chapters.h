#pragma once

namespace content {

struct InterfaceLayers;

/// Throws an `AssetError` when Chapters.json breaks a rule.
void CheckChapters();

/// The chapter map with its button, and each chapter's end-road reward, from assets/tuning/Chapters.json.
void AddChapters(InterfaceLayers& layers);

}  // namespace content
