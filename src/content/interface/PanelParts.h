#pragma once

#include "content/ui/Kit.h"
#include "game/flow/GameManager.h"

namespace content {

/// A full-screen panel of class `T`, shown in these states.
template <class T> T& AddPanel(GameObject& canvas, std::string name, std::vector<GameStates> states) {
    T& panel = kit::Group(canvas, std::move(name)).Owner().Add<T>();
    panel.appearStates = std::move(states);
    panel.appearTime = 0.3f;
    panel.disappearTime = 0.2f;
    return panel;
}

/// A breathing green button with a play sign.
kit::ButtonParts AddGoButton(GameObject& parent, std::string name, kit::Place place, std::string text);
/// The same, in an area that takes a tap anywhere on the screen.
CanvasGroup& AddTapToContinue(GameObject& panel, std::string text, Action onTap);

}  // namespace content
