/*
 * Keeps a row of road blocks in step with a block count, and readies a stretch of road for the
 * run. UpdateVisualBase turns the count into blocks and moves the end point, so a new count shows
 * only after that call, and the parts behind follow only once the road manager lays the chain
 * again. In Init an adaptive part works out its count from the player's speed, and its items are
 * moved in proportion.
 */
#include "game/road/RoadPartHandler.h"

#include "game/gates/Gate.h"
#include "game/road/AdaptiveLevelItem.h"
#include "game/road/RoadBlock.h"
#include "game/road/RoadManager.h"
#include "player/Player.h"

void RoadPartHandler::Init() {
    // The count doubles as seconds: a part set to 20 blocks is to last 20 seconds at any speed.
    timeToFinish = float(roadBlockCount);
    // Items may have been destroyed since the list was filled.
    std::erase_if(adaptiveLevelItems, [](Ref<AdaptiveLevelItem> item) { return !item; });
    // Must come before CalculateRoadSize, which overwrites the count.
    for (Ref<AdaptiveLevelItem> item : adaptiveLevelItems) item->SetOldBlockCount(roadBlockCount);
    if (isAdaptiveRoad) CalculateRoadSize();
    for (Ref<AdaptiveLevelItem> item : adaptiveLevelItems) {
        item->SetNewBlockCount(roadBlockCount);
        item->Init();
    }

    if (roadFeature) roadFeature->Init();
    for (Ref<Gate> gate : GetComponentsInChildren<Gate>()) gate->Initialize();
    for (Ref<RoadBlock> block : roadBlocks) block->Initialize();
}

void RoadPartHandler::CalculateRoadSize() {
    // At speed 12 for 20 seconds the length is 240, which makes 24 blocks. Both steps round down,
    // and a slow alien still gets one block.
    const int length = int(Player::Instance()->MovementSpeed() * timeToFinish);
    roadBlockCount = std::max(1, length / int(RoadBlockLength));
    // Goes through the manager, because the parts after this one have to move as well.
    roadManager->RearrangeRoads();
}

void RoadPartHandler::AddLevelElement(Ref<AdaptiveLevelItem> item, float time, float sidePosition) {
    item->Owner().SetParent(levelItemsRoot).SetLocalPosition(ElementPosition(time, sidePosition));
}

void RoadPartHandler::FillAdaptiveItems() { adaptiveLevelItems = GetComponentsInChildren<AdaptiveLevelItem>(); }

void RoadPartHandler::UpdateVisualBase() {
    visualBase->SetLocalScale(1);
    // Four blocks put the end point at z 40. A start road keeps it at 0 and begins its blocks at
    // -40 instead.
    endPoint->SetLocalPosition({0, 0, isStartRoad ? 0 : RoadLength()});
    if (isStartRoad) visualBase->SetLocalPosition({0, 0, -RoadLength()});

    const size_t count = size_t(std::max(roadBlockCount, 0));
    // Surplus blocks are destroyed before the resize, which drops the references to them.
    for (size_t i = count; i < roadBlocks.size(); ++i)
        if (roadBlocks[i]) Destroy(roadBlocks[i]->Owner());
    roadBlocks.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Ref<RoadBlock>& block = roadBlocks[i];
        // A block bears the name of its template, so one of another kind is replaced.
        if (block && block->Owner().Name() != roadBlockTemplate.Name()) DestroyNow(block->Owner());
        // The slot is empty if the resize added it or if its block was destroyed just above.
        if (!block) block = Instantiate(roadBlockTemplate, visualBase);
        block->Owner().SetLocalPosition({0, 0, RoadBlockLength * float(i)});
    }
}

void RoadPartHandler::UpdateLength(float length) {
    // Rounds up, so a length of 42 gets 5 blocks and the road is no shorter than asked.
    roadBlockCount = CeilToInt(length / RoadBlockLength);
    UpdateVisualBase();
}

void RoadPartHandler::UpdateVisualBaseSpeed2() {
    constexpr float Shortening = 0.92f;
    // Twenty blocks become 19, as 18.4 is rounded up; 12 or fewer stay as they are. Each further
    // call shortens the road again.
    roadBlockCount = CeilToInt(float(roadBlockCount) * Shortening);
    UpdateVisualBase();
}

void RoadPartHandler::OnPlayerEnter() {
    if (roadFeature) roadFeature->OnPlayerEnter();
}

void RoadPartHandler::OnPlayerExit() {
    if (roadFeature) roadFeature->OnPlayerExit();
}

Ref<GameObject> RoadPartHandler::LeftLimit() const { return roadBlocks.empty() ? nullptr : roadBlocks.front()->LeftLimit(); }

Ref<GameObject> RoadPartHandler::RightLimit() const { return roadBlocks.empty() ? nullptr : roadBlocks.front()->RightLimit(); }
