/*
 * Plays synthesized tones and judges them by their playing state or by the recorded mix. Clips are
 * rendered by a function that counts its calls, so a test can tell whether any sound was really
 * synthesized. To examine the mix, a test opens the loopback output, lets a change settle, and
 * then measures pitch and peak over a stretch of the recording.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "support/EngineTest.h"

namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& AddTone(float hz, float seconds, float peak = 0.5f) {
        AudioSource& source = GameObject::Create("Tone").Add<AudioSource>();
        // The tone's values are captured by copy because the clip may be rendered long after this
        // call has returned.
        source.clip = std::make_shared<AudioClip>("Tone", seconds, [=, this] {
            ++renders;
            synth::Track track(seconds, 1, false);
            track.Add(0, {.pitch = {hz}, .seconds = seconds});
            return track.Finish(peak);
        });
        return source;
    }

    /// The mix of the next frames.
    AudioData Listen(double seconds) {
        // Needs an open loopback. The start is kept as an index, and iterators are taken only
        // after the run, since the growing recording may move its samples.
        const std::vector<float>& mix = Audio::Get().Recording().samples;
        size_t start = mix.size();
        RunSeconds(seconds);
        return {2, {mix.begin() + std::ptrdiff_t(start), mix.end()}};
    }

    int renders = 0;
};

// Counts the upward zero crossings of the left channel, one for each period, and divides by the
// duration: 220 rises in half a second are 440 Hz.
float PitchOf(const AudioData& stereo) {
    int rises = 0;
    for (size_t i = 2; i < stereo.samples.size(); i += 2) rises += stereo.samples[i - 2] < 0 && stereo.samples[i] >= 0;
    return float(rises) * AudioData::SampleRate / float(stereo.FrameCount());
}

TEST_F(AudioTest, PlayingFollowsTheUnscaledClockWithoutAnOutputOrAnySynthesis) {
    AudioSource &once = AddTone(440, 1), &fast = AddTone(440, 1), &looped = AddTone(440, 1);
    fast.pitch = 2;
    looped.loop = true;
    for (AudioSource* source : {&once, &fast, &looped}) source->Play();
    Time::SetScale(0);

    // At double pitch the one-second clip ends after 0.5 seconds, while the plain one lasts until
    // 1. The time scale of 0 must not hold either of them back.
    RunSeconds(0.9);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.Owner().SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
    // Without an output, the clip's given length is enough to know when playing ends.
    EXPECT_EQ(renders, 0);
}

TEST_F(AudioTest, TheMixFollowsPitchAndTheGroupsVolume) {
    ASSERT_TRUE(Audio::Get().OpenLoopback());
    auto mixer = std::make_shared<AudioMixer>();
    AudioSource& source = AddTone(synth::NoteHz("A4"), 10);
    source.output = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "Volume"});
    source.Play();
    // The sound of the first moments is discarded, here and after later changes, so that the
    // measurement does not include a transition.
    Listen(0.2);
    AudioData plain = Listen(0.5);
    EXPECT_NEAR(PitchOf(plain), 440, 4);
    EXPECT_GT(plain.Peak(), 0.2f);

    source.pitch = 1.5f;
    mixer->SetFloat("Volume", -20);
    Listen(0.2);
    AudioData changed = Listen(0.5);
    EXPECT_NEAR(PitchOf(changed), 660, 4);
    // A volume of -20 decibels is a tenth of the amplitude, and pitch 1.5 turns 440 Hz into 660.
    EXPECT_NEAR(changed.Peak() / plain.Peak(), 0.1f, 0.01f);

    // Minus infinity decibels is a gain of exactly zero, so the peak must be 0 and not just small.
    mixer->SetFloat("Volume", -INFINITY);
    Listen(0.2);
    EXPECT_EQ(Listen(0.2).Peak(), 0);
}

TEST_F(AudioTest, ACrowdOfLoudSoundsNeitherClipsNorStealsALoop) {
    ASSERT_TRUE(Audio::Get().OpenLoopback());
    AudioSource& music = AddTone(200, 0.5f);
    music.loop = true;
    music.Play();
    RunFrames();
    // Sixty tones at full peak would add up far beyond 1, yet the mix has to stay loud without
    // passing full scale.
    for (int i = 0; i < 60; ++i) AddTone(300 + 17 * float(i), 0.5f, 1).Play();
    float peak = Listen(1).Peak();
    EXPECT_GT(peak, 0.7f);
    EXPECT_LT(peak, 1.0001f);

    // The crowd's clips last half a second and are over by now. Hearing 200 Hz shows that the loop
    // kept its place among them.
    EXPECT_NEAR(PitchOf(Listen(1)), 200, 10);
    music.Stop();
    Listen(0.2);
    EXPECT_EQ(Listen(0.2).Peak(), 0);
}

}  // namespace
