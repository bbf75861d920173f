/*
 * Resizes a byte buffer in whole capacity steps, and loads one stream from another through that
 * same resizing.
 */
#include "core/memdisk/MemStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr std::align_val_t BufferAlignment{64};

// Rounds up: 1 and 8192 give 8192, 8193 gives 16384, and 0 stays 0, which makes SetSize free the
// buffer.
std::size_t RoundedCapacity(std::size_t size) {
    return (size + MemStream::CapacityStep - 1) / MemStream::CapacityStep * MemStream::CapacityStep;
}

}  // namespace

void MemStream::Release::operator()(std::uint8_t* bytes) const { ::operator delete(bytes, BufferAlignment); }

void MemStream::SetSize(std::size_t size) {
    const std::size_t capacity = RoundedCapacity(size);
    if (capacity != capacity_) {
        std::unique_ptr<std::uint8_t, Release> buffer;
        if (capacity > 0) {
            buffer.reset(static_cast<std::uint8_t*>(::operator new(capacity, BufferAlignment)));
            ++allocations_;
            // Only the bytes within both sizes are kept; those gained by growing are left
            // uninitialised.
            if (buffer_) std::memcpy(buffer.get(), buffer_.get(), std::min(size_, size));
        }
        buffer_ = std::move(buffer);
        capacity_ = capacity;
    }
    size_ = size;
}

void MemStream::LoadFrom(MemStream& source) {
    source.position_ = 0;
    const std::size_t size = source.size_;
    SetSize(size);
    // At size 0 there is no buffer to hand to memcpy.
    if (size == 0) return;
    std::memcpy(buffer_.get(), source.buffer_.get(), size);
    source.position_ = size;
    bytesLoaded_ += size;
}
