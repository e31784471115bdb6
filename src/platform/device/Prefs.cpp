/*
 * Reads and changes the player's values in the memory of `PrefsStore`, without touching the disk.
 * A change goes into `values`, where it is read back at once, and is also noted in `changes`, or
 * as `replaced` for the whole set, with `revision` counting up.
 */
#include "platform/device/Prefs.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/PrefsStore.h"

namespace Prefs {
namespace {

// The type must match exactly: an int 3 read as a float gives the default.
template <class T> T Get(std::string_view key, T defaultValue) {
    auto found = All().find(key);
    const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(std::string_view key, Value value) {
    PrefsStore& store = PrefsStore::Get();
    auto found = store.values.find(key);
    // Storing an equal value changes nothing. The type counts too, so a float 1 over an int 1 is a
    // change.
    if (found != store.values.end() && found->second == value) return;
    store.changes.insert_or_assign(std::string(key), value);
    store.values.insert_or_assign(std::string(key), std::move(value));
    ++store.revision;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) { return Get(key, std::string(defaultValue)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        Set(key, value);
    else
        Log::Error("Cannot store {} under {}", value, key);
}

bool HasKey(std::string_view key) { return All().contains(key); }

void DeleteKey(std::string_view key) {
    PrefsStore& store = PrefsStore::Get();
    auto found = store.values.find(key);
    if (found == store.values.end()) return;
    // An empty optional stands for a deletion. It is noted before the erase, which destroys the
    // key that `found` refers to.
    store.changes.insert_or_assign(found->first, std::nullopt);
    store.values.erase(found);
    ++store.revision;
}

void DeleteAll() { Replace({}); }

void Save() { PrefsStore::Get().saveRequested = true; }

const Values& All() { return PrefsStore::Get().values; }

void Replace(Values values) {
    PrefsStore& store = PrefsStore::Get();
    store.values = std::move(values);
    // Single changes made before are void once the whole set is replaced.
    store.changes.clear();
    store.replaced = true;
    ++store.revision;
}

}  // namespace Prefs
