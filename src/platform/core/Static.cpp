/*
 * Lists live `Static` values for resetting; the list is a function's local so that it exists
 * before the first one registers.
 */
#include "platform/core/Static.h"

#include <vector>

namespace {

std::vector<StaticBase*>& AllStatics() {
    static std::vector<StaticBase*> statics;
    return statics;
}

}  // namespace

StaticBase::StaticBase() { AllStatics().push_back(this); }

StaticBase::~StaticBase() { std::erase(AllStatics(), this); }

void StaticBase::ResetAll() {
    for (StaticBase* value : AllStatics()) value->Reset();
}
