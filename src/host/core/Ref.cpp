/*
 * Keeps the table of slots through which references find their objects. An object takes a slot
 * when it is built and gives it up when it is retired; the slot's generation rises then, so older
 * handles no longer match, even once the slot is reused.
 */
#include "host/core/Ref.h"

#include "host/core/Errors.h"
#include "host/core/TypeName.h"

#include <vector>

namespace Host {

/// Process-wide and never dropped, so that a reference left over from one run is false in the next.
struct Object::Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
    int lastInstanceId = 0;

    static Table& Get() {
        static Table* table = new Table;
        return *table;
    }
};

Object::Object() : instanceId(++Table::Get().lastInstanceId) {
    Table& table = Table::Get();
    if (table.freeSlots.empty()) {
        handle.index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing the vector may move its storage, and lookups go through this pointer.
        slots = table.slots.data();
    } else {
        handle.index = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    slots[handle.index].object = this;
    handle.generation = slots[handle.index].generation;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // An object retired early comes here again from its destructor; the cleared handle makes that
    // second call do nothing.
    if (handle.index == 0)
        return;
    // A handle with index 5 and generation 2 leaves generation 3 in slot 5, so copies of that
    // handle find null.
    slots[handle.index] = {nullptr, handle.generation + 1};
    Table::Get().freeSlots.push_back(handle.index);
    handle = {};
}

void Object::RaiseNullReference(const std::type_info& type) {
    throw NullReferenceError("null reference: the " + TypeName(type) + " is not set, or was destroyed");
}

} // namespace Host
