/*
 * Declares a driver interface and two implementations whose Drive does nothing.
 */
#pragma once

/// What steers a character.
class BaseDriver {
public:
    virtual ~BaseDriver() = default;
    virtual void Drive() = 0;
};

class AIDriver : public BaseDriver {
public:
    void Drive() override {}
};

class HumanDriver : public BaseDriver {
public:
    void Drive() override {}
};
