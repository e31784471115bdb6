/*
 * Steps a clip's position by unscaled frame time, clamps it to the length, and poses the pictures
 * even on the step that ends playback.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

void VideoPlayer::Play() {
    if (!showFrame) showFrame = clip.stage(*surface);
    position = 0;
    playing = true;
    showFrame(position);
}

void VideoPlayer::Start() {
    if (playOnStart) Play();
}

void VideoPlayer::Update() {
    if (!playing) return;
    position = std::min(position + Time::UnscaledDelta(), clip.length);
    playing = position < clip.length;
    showFrame(position);
}
