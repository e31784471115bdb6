#pragma once

#include "platform/scene/Template.h"

class MiniPlayer;

namespace content {

/// The companion: a pink alien of half the size, with two arms and four legs.
Template<MiniPlayer> MiniAlienTemplate();

}  // namespace content
