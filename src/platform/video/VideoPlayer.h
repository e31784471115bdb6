#pragma once

#include <functional>

#include "platform/scene/Component.h"

/// A film made of pictures that move, so it is sharp at any size and needs no decoder.
struct VideoClip {
    /// Poses the pictures for a moment of the film, in seconds. The same moment always gives the same frame.
    using ShowFrame = std::function<void(float seconds)>;

    float length = 0;
    /// Builds the film's pictures under the surface that will show it.
    std::function<ShowFrame(GameObject& surface)> stage;
};

/// Plays a clip once onto a surface, on unscaled time, and leaves its last frame there.
class VideoPlayer : public Component {
public:
    VideoClip clip;
    Ref<GameObject> surface;
    bool playOnStart = true;

    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    float Position() const { return position; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    VideoClip::ShowFrame showFrame;
    float position = 0;
    bool playing = false;
};
