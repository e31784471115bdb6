#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

/// Shows the fingers, or the mouse, as markers on a canvas whose units are pixels, for screen recordings.
class TouchGestureController : public Component {
public:
    enum class GestureType { Dot, Hand, Both };
    enum class GestureColor { Black, White };

    GestureType gestureType = GestureType::Dot;
    /// Two markers each.
    std::vector<Ref<GameObject>> dots;
    std::vector<Ref<GameObject>> hands;
    std::vector<Ref<GameObject>> bothGesture;

    void ChooseGesture();

    void Inspect(Inspector& inspector) override;

private:
    void Awake() override { ChooseGesture(); }
    void Start() override;
    void Update() override;
    void HideAll();
    void Show(size_t marker, Vec2 screenPosition, bool pressBegan);

    std::vector<Ref<GameObject>> choosedGestures;
};

/// Lets a hand marker's animation end its own press.
class TouchGestureHandController : public Component {
public:
    void HandStop();
};
