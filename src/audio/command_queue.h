// A bounded queue that many threads may push to and one thread drains
// without ever taking a lock (Dmitry Vyukov's array queue). Every item gets
// a ticket, its position in the queue, so a pusher can later learn whether
// the consumer has gone past it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace sound {

template <class T>
class CommandQueue {
public:
    explicit CommandQueue(size_t capacityPowerOfTwo) : mask_(capacityPowerOfTwo - 1) {
        cells_ = std::make_unique<Cell[]>(capacityPowerOfTwo);
        for (size_t i = 0; i < capacityPowerOfTwo; ++i) cells_[i].sequence.store(i, std::memory_order_relaxed);
    }

    // False when the queue is full. `ticket` is the item's position.
    bool TryPush(const T& item, uint64_t& ticket) {
        size_t pos = enqueue_.load(std::memory_order_relaxed);
        for (;;) {
            Cell& cell = cells_[pos & mask_];
            size_t seq = cell.sequence.load(std::memory_order_acquire);
            intptr_t diff = static_cast<intptr_t>(seq) - static_cast<intptr_t>(pos);
            if (diff == 0) {
                if (enqueue_.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed)) {
                    cell.item = item;
                    cell.sequence.store(pos + 1, std::memory_order_release);
                    ticket = pos;
                    return true;
                }
            } else if (diff < 0) {
                return false;
            } else {
                pos = enqueue_.load(std::memory_order_relaxed);
            }
        }
    }

    // Consumer side (one thread at a time).
    bool TryPop(T& item, uint64_t& ticket) {
        size_t pos = dequeue_.load(std::memory_order_relaxed);
        Cell& cell = cells_[pos & mask_];
        size_t seq = cell.sequence.load(std::memory_order_acquire);
        if (static_cast<intptr_t>(seq) - static_cast<intptr_t>(pos + 1) < 0) return false;
        item = cell.item;
        ticket = pos;
        cell.sequence.store(pos + mask_ + 1, std::memory_order_release);
        dequeue_.store(pos + 1, std::memory_order_release);
        return true;
    }

private:
    struct Cell {
        std::atomic<size_t> sequence{0};
        T item{};
    };
    std::unique_ptr<Cell[]> cells_;
    size_t mask_;
    alignas(64) std::atomic<size_t> enqueue_{0};
    alignas(64) std::atomic<size_t> dequeue_{0};
};

}  // namespace sound
