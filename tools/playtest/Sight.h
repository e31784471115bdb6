#pragma once

#include <string>

class Component;

/// The component's class name when it is a screen or a popup; otherwise empty.
const std::string& ScreenClassOf(const Component& component);

/// Whether a level is loading, or the curtain has yet to open fully on it.
bool IsBehindCurtain();
