// The key-value store's file: whatever it accepts, it writes back as it read it.
#include "platform/device/PrefsFile.h"
#include "tests/fuzz/FuzzTarget.h"

FUZZ_TARGET(text) {
    const auto values = PrefsFile::Parse(text);
    if (values && PrefsFile::Parse(PrefsFile::Serialize(*values)) != values) Wrong("The store does not read back as written");
}
