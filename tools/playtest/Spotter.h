#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class GameObject;

/// Notes each kind of screen, popup and road object as it first comes into full view, and takes the pictures.
class Spotter {
public:
    /// With an empty folder it takes none.
    explicit Spotter(std::filesystem::path shotsDir) : shotsDir(std::move(shotsDir)) {}

    /// After each frame.
    void Look();
    /// Class names, in order of first sight.
    const std::vector<std::string>& Seen() const { return seen; }
    /// The screens that are up now, and the texts on them.
    static std::string DescribeScreen();

private:
    void LookAtScreens();
    void LookAtRoad();
    void Note(const std::string& className);
    void ShootOnce(const std::string& name);

    std::filesystem::path shotsDir;
    std::vector<std::string> seen;
    std::set<std::string> shot;
    /// For how many looks each screen has been up.
    std::map<std::string, int> upFor;
};
