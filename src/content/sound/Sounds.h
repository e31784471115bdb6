#pragma once

#include <memory>
#include <vector>

#include "services/sound/SoundManager.h"

enum class Musics;

namespace content {

/// At least one for every value.
std::vector<std::shared_ptr<const AudioClip>> EffectClips(SoundManager::Sounds type);
/// A seamless stereo loop.
std::shared_ptr<const AudioClip> MusicClip(Musics type);

}  // namespace content
