#pragma once

#include "framework/MonoSingleton.h"

/// Fixed parents for objects that must stay put in the world while whatever made them moves on.
class TransformHolder : public MonoSingleton<TransformHolder> {
public:
    Ref<GameObject> ikTargetParent;
    Ref<GameObject> barrierParent;
    Ref<GameObject> miscParent;
    Ref<GameObject> collectedPieceParent;

    static Ref<GameObject> IkTargetParent() { return Instance()->ikTargetParent; }
    static Ref<GameObject> BarrierParent() { return Instance()->barrierParent; }
    static Ref<GameObject> MiscParent() { return Instance()->miscParent; }
    static Ref<GameObject> CollectedPieceParent() { return Instance()->collectedPieceParent; }

    // Each keeps the object's world pose.
    void AddTransform(Ref<GameObject> object) { object->SetParent(miscParent); }
    void AddIkTarget(Ref<GameObject> target) { target->SetParent(ikTargetParent); }
    /// Takes the rigid body of a loose piece of armour.
    void AddBarrier(Ref<Component> barrier) { barrier->Owner().SetParent(barrierParent); }
};
