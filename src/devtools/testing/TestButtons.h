#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"
#include "progression/currency/CurrencyType.h"

// Components that poke one system of the running game each, through buttons in the inspector.

/// Ends the level either way. Nothing else leads to the game-over panel.
class TestGameStates : public Component {
public:
    int level = 0;

    void Inspect(Inspector& inspector) override;
};

/// Sets the stored level.
class TestLevel : public Component {
public:
    int overrideLevel = 1;

    void Inspect(Inspector& inspector) override;
};

/// Adds currency in each of the ways in which it can travel.
class TestCurency : public Component {
public:
    double testCurrency = 100;
    Ref<GameObject> coinStartPosition;
    CurrencyType currencyType = CurrencyType::Money;

    void Inspect(Inspector& inspector) override;
};

/// Shakes the camera, with the usual values or its own.
class TestCameraShake : public Component {
public:
    bool testTime = false;
    float time = 0.2f;
    /// Counts only together with `testTime`.
    bool testIntensity = false;
    float intensity = 1;

    void Inspect(Inspector& inspector) override;
};

/// Floats a text up from a point of the world.
class TestFloatingText : public Component {
public:
    Ref<GameObject> testPoint;
    Color color;
    std::string text;

    void Inspect(Inspector& inspector) override;
};

/// Shows the praise banner.
class TestPerfectText : public Component {
public:
    std::string testText = "yarabbi";

    void Inspect(Inspector& inspector) override;
};

/// Adds to the score.
class TestScore : public Component {
public:
    int testScore = 100;

    void Inspect(Inspector& inspector) override;
};
