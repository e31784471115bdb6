#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Switches an offer button between its ad face and its skip-it face. Its own object shows with the skip-it face.
class UiUpgradeSkipItPart : public Component {
public:
    std::vector<Ref<GameObject>> normalPartObjects;
    std::vector<Ref<GameObject>> skipItPartObjects;

    void Open() { Show(true); }
    void Close() { Show(false); }
    /// Opens while the player holds a skip-it, and closes otherwise.
    void Refresh();

private:
    void Show(bool skipIt);
};
