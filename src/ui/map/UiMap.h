#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class Graphic;
class Image;
class Text;
struct Sprite;

/// What the map shows of one chapter.
struct UiMapData {
    std::string MapName;
    std::shared_ptr<Sprite> MapIconSpriteOff;
    std::shared_ptr<Sprite> MapIconSpriteOn;
};

/// One chapter's tile on the map: done, open or locked.
class UiMap : public Component {
public:
    std::vector<Ref<Text>> headTexts;
    /// The way on to the next tile; a tile uses one of them.
    Ref<Image> trackImageLeft, trackImageRight;
    /// Each "on" picture lies over its "off" one.
    Ref<Image> bgOff, bgOn, headOff, headOn;
    /// These two are authored a little away from where they come to rest.
    Ref<Image> doneImage;
    Ref<Text> mapNameText;
    Ref<Button> button;
    Ref<GameObject> touchPoint;

    Ref<GameObject> TouchPoint() const { return touchPoint; }
    /// As done when `isUnlocked`, otherwise as locked.
    void Init(const UiMapData& uiMapData, const std::string& title, bool isLeftTrack, bool isUnlocked, bool isLast);
    void OpenMapInstant();
    RoutineHandle OpenMap() { return StartRoutine(OpenRoutine()); }
    /// Stamps it as done and has the next tile opened. The handle runs until that is over too.
    RoutineHandle CompleteMap() { return StartRoutine(CompleteRoutine()); }
    void OnButtonClick();

private:
    void ShowReached(bool reached);
    Routine OpenRoutine();
    Routine CompleteRoutine();

    Ref<Image> selectedTrackImage;
};
