#pragma once

#include "ui/popups/UiStandardPopup.h"

class Image;
class Text;
struct CollectableData;

/// Presents an alien that has just been unlocked.
class UiPopUpCollectable : public UiStandardPopup {
public:
    Ref<Image> alienImage;
    Ref<Text> alienText;

    void SetCollectable(const CollectableData& collectableData);
    void OnButtonClicked() { Hide(); }
};
