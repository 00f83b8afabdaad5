#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace platform {

/// Anything a `Ref` can point to: an object or a component.
class Entity {
public:
    /// Stays safe to test after its entity is gone, for as long as the process lives.
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool alive() const { return generation != 0 && generations_[slot] == generation; }
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return handle_; }

    /// Rises with every entity made, which gives the stable order of searches and callbacks.
    uint64_t serial() const { return serial_; }

protected:
    /// Empties every handle to this entity. Its memory lasts until the end of the frame.
    void expire();

private:
    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;
    static inline uint64_t nextSerial_ = 0;

    Handle handle_;
    uint64_t serial_ = nextSerial_++;
};

[[noreturn]] void throwEmptyRef(const std::type_info& type);

/// A reference to an object or a component (or to an interface that a component implements) that reads as empty once
/// its target is destroyed. Using an empty one throws. Plain references are good within one frame; keep a `Ref` for
/// anything longer, which includes every wait of a routine.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) handle_ = dynamic_cast<const Entity&>(*target).handle();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// Null when empty.
    T* get() const { return handle_.alive() ? target_ : nullptr; }

    T& operator*() const {
        if (!handle_.alive()) throwEmptyRef(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return handle_.alive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Entity::Handle handle_;
};

}  // namespace platform
