// The schedule of local notifications: whatever it accepts, it writes back as it read it.
#include "platform/device/NotificationService.h"
#include "tests/fuzz/FuzzTarget.h"

FUZZ_TARGET(text) {
    const auto read = NotificationService::Parse(text);
    if (read && NotificationService::Parse(NotificationService::Serialize(*read)) != read)
        Wrong("The schedule does not read back as written");
}
