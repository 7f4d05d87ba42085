#pragma once
// A small observer mechanism standing in for published properties. A
// connection lives as long as its Subscription; either side may go first.
//
//   Published<int> count{0};
//   Subscription s = count.changed.connect([](const int& v) { ... });
//   count.set(3);  // calls the slot; setting an equal value calls nothing

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bexo {

// Disconnects on destruction. Move-only; default-constructed holds nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect))
    {
    }
    Subscription(Subscription&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, nullptr))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    bool active() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args> class Signal {
public:
    using Slot = std::function<void(const Args&...)>;

    Signal()
        : slots_(std::make_shared<Slots>())
    {
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription connect(Slot slot)
    {
        const std::uint64_t id = ++slots_->nextID;
        slots_->entries.push_back({ id, std::make_shared<Slot>(std::move(slot)) });
        std::weak_ptr<Slots> weak = slots_;
        return Subscription([weak, id] {
            if (auto slots = weak.lock()) slots->disconnect(id);
        });
    }

    // Slots connected or disconnected during emit take effect for the next one;
    // a slot disconnected during emit is not called after that. Emitting
    // allocates nothing, so a signal may fire on every tick.
    void emit(const Args&... args) const
    {
        // Keeps the list alive even if a slot destroys this signal.
        std::shared_ptr<Slots> slots = slots_;
        const std::size_t count = slots->entries.size();
        EmitScope scope(*slots);
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = slots->entries[i].slot;
            if (slot) (*slot)(args...);
        }
    }

    std::size_t connectionCount() const
    {
        return static_cast<std::size_t>(std::count_if(
            slots_->entries.begin(), slots_->entries.end(), [](const Entry& e) { return e.slot != nullptr; }));
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Slot> slot;
    };
    struct Slots {
        std::uint64_t nextID = 0;
        std::vector<Entry> entries;
        int emitting = 0;
        bool pendingErase = false;

        // While an emit walks the list, a disconnected entry is only emptied
        // (indices stay valid) and swept out afterwards.
        void disconnect(std::uint64_t id)
        {
            if (emitting == 0) {
                std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
                return;
            }
            for (Entry& e : entries)
                if (e.id == id) e.slot.reset();
            pendingErase = true;
        }
        void sweep()
        {
            std::erase_if(entries, [](const Entry& e) { return e.slot == nullptr; });
            pendingErase = false;
        }
    };
    struct EmitScope {
        explicit EmitScope(Slots& slots)
            : slots(slots)
        {
            ++slots.emitting;
        }
        ~EmitScope()
        {
            if (--slots.emitting == 0 && slots.pendingErase) slots.sweep();
        }
        Slots& slots;
    };
    std::shared_ptr<Slots> slots_;
};

template <class T> class Published {
public:
    Published() = default;
    explicit Published(T value)
        : value_(std::move(value))
    {
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    // Publishes only real changes.
    void set(T value)
    {
        if (value_ == value) return;
        value_ = std::move(value);
        changed.emit(value_);
    }
    Published& operator=(T value)
    {
        set(std::move(value));
        return *this;
    }

    Signal<T> changed;

private:
    T value_ {};
};

} // namespace bexo
