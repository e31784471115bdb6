#pragma once

#include "platform/scene/GameObject.h"

/// The base of every widget that comes and goes with a panel or a game event. How it does so is up to the subclass.
class UiElement : public Component {
public:
    /// Unless instant, `Appear` runs after `delay` seconds. A later call does not cancel one that is pending.
    void Activate(bool isInstant = true, float duration = 0, float delay = 0);
    void Deactivate(bool isInstant = true, float duration = 0, float delay = 0);
    /// Whether the last call was `Activate`.
    bool IsActive() const { return isActive; }

protected:
    virtual void Appear(bool /*isInstant*/, float /*duration*/) {}
    virtual void Disappear(bool /*isInstant*/, float /*duration*/) {}

private:
    bool isActive = false;
};
