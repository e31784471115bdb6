#pragma once

#include "platform/scene/Component.h"

class AudioSource;

/// A circular saw that spins and slides from side to side.
class SawObstacle : public Component {
public:
    float moveSpeed = 1;
    /// Turns a second.
    float rotateSpeed = 2;
    Ref<GameObject> leftLimit, rightLimit;
    Ref<GameObject> sawBlade, sawCollider;
    Ref<AudioSource> sawAudioSource;

private:
    void Start() override;
    void Update() override;
    void UpdateSound();

    Ref<GameObject> playerTransform;
};
