/*
 * Registers the water sample, whose whole scene comes from BuildRenderingEffectsScene.
 */
#include "content/effects/RenderingEffectsScene.h"
#include "samples/Sample.h"

namespace {

const Sample water("water", "Depth and normal textures, run-time meshes and textures", content::BuildRenderingEffectsScene);

}  // namespace
