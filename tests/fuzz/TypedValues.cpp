// The typed store's decoders: the first byte picks one, the rest is the stored text. Each gives a value or its default.
#include <cmath>

#include "framework/TKPlayerPrefs.h"
#include "tests/fuzz/FuzzTarget.h"

FUZZ_TARGET(input) {
    NeedApplication();
    if (input.empty()) return;
    using namespace TKPlayerPrefs;
    constexpr Key key = "fuzzed";
    SetString(key, input.substr(1));
    switch (uint8_t(input[0]) % 14) {
        case 0: GetInt(key); break;
        case 1: GetCount(key); break;
        case 2: GetFloat(key); break;
        case 3: GetBool(key); break;
        case 4: GetLong(key); break;
        case 5:
            if (!std::isfinite(GetDouble(key))) Wrong("A double decodes as infinite");
            break;
        case 6: GetTimestamp(key); break;
        case 7: GetVector3(key); break;
        case 8: GetQuaternion(key); break;
        case 9: GetColor(key); break;
        case 10: GetIntArray(key); break;
        case 11: GetBoolArray(key); break;
        case 12: GetStringArray(key); break;
        default: GetColorArray(key); break;
    }
}
