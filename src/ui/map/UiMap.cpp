/*
 * Takes a map tile from locked to open to done by setting or tweening the alpha of its pictures.
 * Init gives it the locked or the done look, and opening happens either at once or as a routine.
 * The completion routine stamps the tile, fills its track and then has the manager open the next
 * one. The button takes clicks only while the tile is the open one.
 */
#include "ui/map/UiMap.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/map/UiMapManager.h"

namespace {

constexpr float MoveSeconds = 0.5f;
constexpr float FadeSeconds = 0.25f;
constexpr float PunchSeconds = 0.75f;

void SetShown(Ref<Graphic> graphic, bool shown) { graphic->color.a = shown ? 1 : 0; }

}  // namespace

void UiMap::Init(const UiMapData& uiMapData, const std::string& title, bool isLeftTrack, bool isUnlocked, bool isLast) {
    button->interactable = false;
    selectedTrackImage = isLeftTrack ? trackImageLeft : trackImageRight;
    for (Ref<Image> track : {trackImageLeft, trackImageRight}) track->Owner().SetActive(track == selectedTrackImage && !isLast);
    selectedTrackImage->fillAmount = isUnlocked ? 1 : 0;

    mapNameText->SetText(uiMapData.MapName);
    for (Ref<Text> head : headTexts) head->SetText(title);
    bgOff->sprite = uiMapData.MapIconSpriteOff;
    bgOn->sprite = uiMapData.MapIconSpriteOn;

    ShowReached(isUnlocked);
    SetShown(doneImage, isUnlocked);
    // A locked tile keeps the authored offset, which the completion routine's move needs as its
    // start.
    if (isUnlocked) doneImage->Owner().SetLocalPosition(vec::Zero);
}

void UiMap::ShowReached(bool reached) {
    for (Ref<Image> image : {bgOn, headOn}) SetShown(image, reached);
    for (Ref<Image> image : {bgOff, headOff}) SetShown(image, !reached);
    SetShown(mapNameText, reached);
    if (reached) mapNameText->GetRect().SetAnchoredY(0);
}

void UiMap::OpenMapInstant() {
    button->interactable = true;
    ShowReached(true);
}

Routine UiMap::OpenRoutine() {
    // The "off" pictures keep their alpha, since these come to cover them.
    for (Ref<Image> image : {bgOn, headOn}) tween::Fade(image, 1, MoveSeconds).SetEase(Ease::OutSine);
    tween::AnchorMoveY(mapNameText->GetRect(), 0, MoveSeconds).SetEase(Ease::OutSine);
    tween::Fade(mapNameText, 1, FadeSeconds).SetEase(Ease::OutSine);
    // The punch lasts 0.75 s against 0.5 s for the longest tween above, so waiting for it alone
    // covers them all.
    co_await tween::PunchScale(mapNameText->Owner(), Vec3(0.15f), PunchSeconds, 1, 1);
    button->interactable = true;
}

Routine UiMap::CompleteRoutine() {
    tween::LocalMove(doneImage->Owner(), vec::Zero, MoveSeconds).SetEase(Ease::OutSine);
    tween::Fade(doneImage, 1, FadeSeconds).SetEase(Ease::OutSine);
    co_await tween::PunchScale(doneImage->Owner(), Vec3(0.25f), PunchSeconds, 1, 1);
    co_await tween::Fill(selectedTrackImage, 1, MoveSeconds).SetEase(Ease::OutSine);
    button->interactable = false;
    co_await UiMapManager::Instance()->OpenMap(this);
}

void UiMap::OnButtonClick() { UiMapManager::Instance()->Close(); }
