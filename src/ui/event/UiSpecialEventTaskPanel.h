#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;
class QuestBase;
class Text;

/// Names the first quest of a bonus level, and shows the count of the one that moved on last.
class UiSpecialEventTaskPanel : public MonoSingleton<UiSpecialEventTaskPanel> {
public:
    Ref<CanvasGroup> cg;
    Ref<Text> infoText, progressText;

    void Open();
    /// It stays open while a bonus level is active.
    void Close();
    void Init();
    void UpdateProgressText(float progress, float goal, bool isComplete);

private:
    void Awake() override;
    void ShowProgress(const QuestBase& quest);
};
