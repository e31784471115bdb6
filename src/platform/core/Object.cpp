/*
 * Gives each object a slot and that slot's current generation, which a `Ref` copies and compares
 * whenever it is read. Expiring or renewing raises the generation, so earlier references stop
 * matching at once. An expired slot goes back to the unused list and serves a later object under
 * the raised generation.
 */
#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

/// Slots outlive applications, so that a `Ref` left in a static field still reads as empty in the next one.
struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> unused;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

int lastInstanceId = 0;

}  // namespace

uint32_t* detail::slotGenerations = nullptr;

void detail::ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw EmptyRefError("Used an empty reference to " + std::string(type));
}

Object::Object() : instanceId(++lastInstanceId) {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(uint32_t(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector can move its storage, so the pointer that `Ref` reads through is
        // refreshed.
        detail::slotGenerations = slots.generations.data();
    }
    slot = slots.unused.back();
    slots.unused.pop_back();
    generation = slots.generations[slot];
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // A destructor that runs after an early `Expire` stops here; otherwise the slot would be
    // listed twice and two objects would share it.
    if (!IsAlive()) return;
    ++detail::slotGenerations[slot];
    AllSlots().unused.push_back(slot);
}

Renewal Object::Renew() {
    if (!IsAlive()) return {};
    const uint32_t before = generation;
    generation = ++detail::slotGenerations[slot];
    return {slot, before, generation};
}

void Object::RestartInstanceIds() { lastInstanceId = 0; }
