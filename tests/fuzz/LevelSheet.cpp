// A level sheet: read, or refused with an asset error.
#include "game/levels/LevelSheet.h"

#include "platform/core/Assets.h"
#include "tests/fuzz/FuzzTarget.h"

FUZZ_TARGET(text) {
    try {
        ReadLevelSheet(text, "sheet");
    } catch (const AssetError&) {
    }
}
