#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Material;
enum class UfoDirectionType;

enum class EnvironmentType { Mars = -1, NewYork, California, Florida, Empty };

/// The objects that make up one variant of an environment's decoration.
struct EnvironmentVersion {
    std::vector<Ref<GameObject>> objects;

    void SetActive(bool isActive) const;
};

/// The scenery round the road.
class Environment : public Component {
public:
    EnvironmentType type = EnvironmentType::Empty;
    /// Of the fog, and of the sky at the horizon.
    Color backgroundColor;
    /// Turns the background colour into that of the sky overhead.
    Color zenithTint;
    /// How far a side moves out to make room for a UFO section.
    float ufoXPos = 0;
    std::shared_ptr<Material> roadMaterial;
    std::vector<EnvironmentVersion> environmentVersions;
    Ref<GameObject> rightParent;
    Ref<GameObject> leftParent;
    int testVersion = 0;

    EnvironmentType Type() const { return type; }
    std::shared_ptr<Material> RoadMaterial() const { return roadMaterial; }

    /// Colours the sky and picks a variant of the decoration.
    void Init();
    void InitUfo(UfoDirectionType dirType);
    void ChangeVersion(int index);
    void ChangeVersionEditor() { ChangeVersion(testVersion); }

    void Inspect(Inspector& inspector) override;
};
