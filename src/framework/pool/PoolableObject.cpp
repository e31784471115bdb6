#include "framework/pool/PoolableObject.h"

#include <utility>

#include "framework/pool/ObjectPooler.h"

void PoolableObject::Activate() {
    Owner().SetActive(true);
    Init();
    isActive = true;
}

void PoolableObject::Deactivate() {
    isActive = false;
    if (auto callback = std::exchange(OnDeactivate, nullptr)) callback(*this);
    CleanUp();
    Owner().SetParent(ObjectPooler::Instance()->Owner()).SetActive(false);
    OnDeactivate = nullptr;
}
