#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Mesh;
class MeshRenderer;

/// Builds a rope or hose round a line of points, anew in every frame.
class TWTubeRenderer : public Component {
public:
    /// A direction that a tube is unlikely to take, from which each ring gets its sideways axis.
    static constexpr Vec3 CircleForwardAdd{0.123564f, 0.34675f, 0.756892f};

    /// Vertices in each ring; at least 3.
    int sides = 8;
    /// The radius runs from `radiusOne` at the first point to `radiusTwo` at the last.
    bool useTwoRadius = false;
    float radiusOne = 0.1f;
    float radiusTwo = 0.1f;
    bool useWorldSpace = true;
    bool useCaps = false;
    std::vector<Vec3> positions;
    Ref<GameObject> startCap, endCap;
    /// Added on waking when not set.
    Ref<::MeshRenderer> meshRenderer;

    Ref<::MeshRenderer> MeshRenderer() const { return meshRenderer; }
    void SetPositions(std::vector<Vec3> newPositions);
    void SetActive(bool activeState);
    void UpdateCapsSize();
    void UpdateCapsPosition();
    /// With fewer than two points the last mesh stays as it is.
    void GenerateMesh();
    std::vector<uint32_t> GenerateIndices() const;
    std::vector<Vec2> GenerateUVs() const;
    /// The ring round one point.
    std::vector<Vec3> CalculateCircle(int index) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateCapsSize(); }
    void Update() override { GenerateMesh(); }

    std::vector<Vec3> vertices;
    std::shared_ptr<Mesh> mesh;
};

/// Feeds a tube the positions of a list of objects.
class TWTubeController : public Component {
public:
    Ref<TWTubeRenderer> tubeRenderer;
    std::vector<Ref<GameObject>> points;
    bool updateRope = false;

    void ManuelUpdate();
    void UpdateRope(bool isActive);

private:
    void Update() override;
};
