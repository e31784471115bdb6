#include "platform/overlay/Gizmos.h"

void Gizmos::Box(Vec3 center, Vec3 size, Color color, const Mat4& toWorld) {
    // The three bits of a corner's number say on which side it lies; an edge joins corners that differ in one.
    auto corner = [&](int bits) {
        return Vec3(toWorld * Vec4(center + size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f), 1));
    };
    for (int bits = 0; bits < 8; ++bits)
        for (int axis : {1, 2, 4})
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
}
