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
    ObjectPooler& pool = *ObjectPooler::Instance();
    Owner().SetParent(pool.Owner()).SetActive(false);
    OnDeactivate = nullptr;
    // The borrower is done with it: what it kept reads as empty, so that it cannot touch the object's next loan.
    pool.Follow(Renew());
}
