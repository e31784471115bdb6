#pragma once

#include "platform/scene/Component.h"

/// The sign that pops up over a shooter who has spotted the alien.
class HumanShooterWarning : public Component {
public:
    void Init();
    void ShowWarning();

private:
    RoutineHandle warningRoutine;
};
