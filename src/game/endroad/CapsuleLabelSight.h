#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class EndRoadBlock;
class EndRoadPlanner;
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
        /// A ball that holds the corners.
        Vec3 centre{};
        float radius = 0;
    };

    void LateUpdate() override;
    /// What each capsule shows while it stands, in the order of the planner's rows.
    const std::vector<std::vector<Ref<MeshRenderer>>>& Bodies();
    const LabelPlace& PlaceOf(size_t capsule, Text& label);

    /// A capsule that still stands, with its label's place on the screen if that is large enough to be read.
    struct Standing {
        EndRoadBlock* block;
        const std::vector<Ref<MeshRenderer>>* body;
        std::optional<Rect> text;
        float depth;
    };

    std::vector<std::vector<Ref<MeshRenderer>>> bodies;
    std::vector<LabelPlace> places;
    /// Kept from frame to frame for its room.
    std::vector<Standing> standing;
};
