#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

class EndRoadBlock;
class EndRoadPlanner;
class Mesh;
class MeshRenderer;
class Text;

/// Keeps the health labels of the end road's capsules readable. A label is drawn only where no nearer capsule or label
/// covers it, and where it is large enough on the screen to be read; the far rows show theirs as the alien comes near.
class CapsuleLabelSight : public Component {
public:
    Ref<EndRoadPlanner> planner;
    /// The least height of a drawn label, as a share of the screen's height.
    float minTextHeight = 0.016f;

private:
    /// What a nearer thing hides of the screen: a box, and over it the half ellipse of a round top, if it has one.
    struct Cover {
        Rect box;
        Vec2 topCentre;
        Vec2 topRadii;
        /// Round the ellipse, a little wide for rounding: what lies clear of it lies clear of the ellipse.
        Rect topReach;

        Cover(Rect box, Vec2 topCentre = {}, Vec2 topRadii = {});
        bool Hides(const Rect& area) const {
            if (area.min.x < box.max.x && box.min.x < area.max.x && area.min.y < box.max.y && box.min.y < area.max.y) return true;
            if (topRadii.x <= 0 || topRadii.y <= 0) return false;
            if (area.min.x > topReach.max.x || area.max.x < topReach.min.x || area.min.y > topReach.max.y ||
                area.max.y < topReach.min.y)
                return false;
            const Vec2 nearest = (glm::clamp(topCentre, area.min, area.max) - topCentre) / topRadii;
            return glm::dot(nearest, nearest) < 1;
        }
    };

    /// What is known of the screen kept while the camera's view stays as it was: the number of the view that it was
    /// found in, 0 for none.
    using ViewNumber = uint32_t;

    /// Where the ink of a capsule's label lies in the world, kept while the label neither moves nor changes its text or
    /// its type. The rest of its layout is fixed when the capsule is made.
    struct LabelPlace {
        struct Key {
            const Text* label = nullptr;
            uint32_t poseVersion = 0;
            float fontSize = 0, lineSpacing = 0, outlineWidth = 0, shadowDrop = 0;

            bool operator==(const Key&) const = default;
        };
        Key key;
        std::string text;
        bool hasInk = false;
        std::array<Vec3, 4> corners{};
        /// The middle of the corners, and the halves of its bottom and its left side.
        Vec3 centre{}, halfWidth{}, halfHeight{};
        /// The label on the screen, if it is at least as high as it was asked to be.
        std::optional<Rect> screen;
        ViewNumber screenView = 0;
        float screenLeast = 0;
    };

    /// One part of a capsule's body: its box in the world, kept while the part neither moves nor changes its mesh, and
    /// its cover.
    struct PartCover {
        uint32_t poseVersion = 0;
        const Mesh* mesh = nullptr;
        Bounds meshBounds{};
        Bounds box{};
        ViewNumber view = 0;
        std::optional<Cover> cover;
    };

    /// A capsule's distance in front of the camera, kept while it does not move.
    struct Depth {
        ViewNumber view = 0;
        uint32_t poseVersion = 0;
        float depth = 0;
    };

    void LateUpdate() override;
    /// What each capsule shows while it stands, in the order of the planner's rows.
    const std::vector<std::vector<Ref<MeshRenderer>>>& Bodies();
    LabelPlace& PlaceOf(size_t capsule, Text& label);
    const std::optional<Rect>& LabelOnScreen(LabelPlace& place, float least);
    void AddBodyOnScreen(size_t capsule, std::vector<Cover>& covers);

    /// A capsule that still stands, with its label's place on the screen if that is large enough to be read.
    struct Standing {
        EndRoadBlock* block;
        size_t capsule;
        std::optional<Rect> text;
        float depth;
        bool bodyTaken = false;
    };

    std::vector<std::vector<Ref<MeshRenderer>>> bodies;
    std::vector<LabelPlace> places;
    std::vector<std::vector<PartCover>> partCovers;
    std::vector<Depth> depths;
    Camera::Projection view;
    ViewNumber viewNumber = 0;
    /// Kept from frame to frame for its room.
    std::vector<Standing> standing;
};
