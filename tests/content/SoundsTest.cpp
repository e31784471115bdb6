/*
 * Checks the samples of the effect and music clips for loudness, peak and clicks. Looping sounds
 * are examined where their end meets their start, while the other effects must begin and end near
 * silence.
 */
#include <gtest/gtest.h>

#include "content/sound/Sounds.h"
#include "platform/audio/AudioClip.h"
#include "services/sound/MusicManager.h"

namespace {

using Sounds = SoundManager::Sounds;

// The root mean square over all samples; an empty span would divide by zero.
float Loudness(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / float(samples.size()));
}

/// A click is a sudden bend in the wave: the bend at the seam must be no sharper than those just beside it.
void ExpectSeamless(const AudioData& loop) {
    const int count = int(loop.samples.size());
    auto bend = [&](int frame) {
        // Indices wrap round the loop, so frame -1 is the last one. Stepping by `channels` reads
        // the first channel.
        auto at = [&](int offset) { return loop.samples[size_t(((frame + offset) * loop.channels + count) % count)]; };
        return std::abs(at(-1) - 2 * at(0) + at(1));
    };
    // The floor keeps rounding noise from failing a loop that is almost flat around its seam.
    float beside = 1e-4f;
    for (int frame = 1; frame < 40; ++frame) beside = std::max({beside, bend(frame), bend(-1 - frame)});
    // Frames -1 and 0 are the two whose neighbours lie across the seam; the loop above leaves them
    // out.
    EXPECT_LT(std::max(bend(-1), bend(0)), 1.5f * beside);
}

TEST(SoundsTest, EveryEffectIsAudibleShortAndSoftEdged) {
    for (int i = 0; i < SoundManager::SoundCount; ++i) {
        const auto type = Sounds(i);
        SCOPED_TRACE(SoundManager::NameOf(type));
        auto clips = content::EffectClips(type);
        ASSERT_FALSE(clips.empty());
        for (const auto& clip : clips) {
            const AudioData& data = clip->Data();
            EXPECT_LT(clip->Length(), 1.5);
            EXPECT_LT(data.Peak(), 0.6f);
            EXPECT_GT(Loudness(data.samples), 0.015f);
            if (type == Sounds::WallClimb || type == Sounds::SlimeWalk || type == Sounds::ObstacleSaw)
                ExpectSeamless(data);
            else
                EXPECT_LT(std::abs(data.samples.front()) + std::abs(data.samples.back()), 1e-3f);
        }
    }
}

TEST(SoundsTest, TheMusicLoopsWithoutAClickOrAGapAndLeavesRoomForEffects) {
    for (Musics type : {Musics::Intro, Musics::GamePlay, Musics::Win}) {
        auto clip = content::MusicClip(type);
        SCOPED_TRACE(clip->Name());
        const AudioData& data = clip->Data();
        ExpectSeamless(data);
        EXPECT_LT(data.Peak(), 0.5f);
        // Counted in samples over all channels, so a stereo window lasts half a second. A
        // remainder shorter than a window is not measured.
        constexpr size_t Window = AudioData::SampleRate;
        for (size_t start = 0; start + Window <= data.samples.size(); start += Window)
            ASSERT_GT(Loudness(std::span(data.samples).subspan(start, Window)), 0.015f);
    }
}

}  // namespace
