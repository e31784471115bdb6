#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Color.h"

class Text;

/// What the praise banner can say.
struct PerfectTextData {
    std::vector<std::string> randomPool;
    /// In rising order.
    std::vector<std::string> incrementalPool;
};

/// The praise banner: it scales in, holds and scales out, even while the game is paused.
class PerfectText : public MonoSingleton<PerfectText> {
public:
    Ref<GameObject> visual;
    std::shared_ptr<const PerfectTextData> data;
    Ref<Text> text;
    Ref<GameObject> textGroup;
    /// Seconds that it holds when no duration is given.
    float perfectMoveTime = 0.3f;

    /// A blank text stands for a random one.
    static void Show(std::string str = {}, float duration = 0);
    /// The next text of the incremental pool; from its end on, the last.
    static void ShowIncremental();
    static void ResetIncrement() { Instance()->SetIncrementNumber(0); }

    void UpdateText(std::string str);
    int CurrentIncrementNumber() const { return incrementNumber; }
    int IncremantalPoolLength() const { return int(data->incrementalPool.size()); }

private:
    void Start() override;
    void SetIncrementNumber(int value);
    void AnimateText(float duration);
    Routine Animate(float duration);

    RoutineHandle currentRoutine;
    int incrementNumber = 0;
};

/// Makes a label the glow behind another: each character is swollen about its own centre and given one colour.
class PerfectTextGlow : public Component {
public:
    Ref<Text> textComponent;
    float Scale = 1;
    /// The label's own, from the start on.
    ::Color Color;

private:
    void Start() override;
    void Update() override;
};
