#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

class Image;
class Text;
enum class AdKind;

// What a phone's system and its ad network would draw over the game. Each lives on a canvas of its own in the persistent scene.

/// The stand-in for an ad network's pictures: a full-screen ad and a banner.
class StandInAd : public Component {
public:
    Event<> OnCloseClicked;

    static StandInAd& Create();
    /// In screen pixels.
    static float BannerHeight();

    void Open(AdKind kind);
    void ShowCountdown(float secondsLeft, float totalSeconds);
    void Close();
    void ShowBanner(bool shown);
    Vec2 CloseButtonPosition() const;

private:
    void BuildBanner();
    void BuildScreen();
    void Update() override;

    Ref<GameObject> banner;
    Ref<GameObject> screen;
    Ref<GameObject> picture;
    Ref<GameObject> countdown;
    Ref<Image> progress;
    Ref<Text> status;
    Ref<Image> closeButton;
};

/// The question whether the game may send notifications.
class PermissionDialog : public Component {
public:
    Event<bool> OnAnswer;

    static PermissionDialog& Create();
    Vec2 ButtonPosition(bool allow) const;

private:
    GameObject& AddAnswer(GameObject& card, bool allow);

    Ref<GameObject> allowButton;
    Ref<GameObject> denyButton;
};
