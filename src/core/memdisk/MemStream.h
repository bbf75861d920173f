#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A growable byte buffer with a size and a position. Its capacity is the size rounded up to a
// multiple of 8,192 bytes, and the buffer is reallocated only when that capacity changes.
class MemStream {
public:
    static constexpr std::size_t CapacityStep = 8192;

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Position() const { return position_; }
    std::uint8_t* Data() { return buffer_.get(); }

    void SetSize(std::size_t size);
    void SetPosition(std::size_t position) { position_ = position; }
    // The whole-stream load: this stream takes the size and content of the source in one block copy;
    // the source's position ends at its size, this stream's position stays.
    void LoadFrom(MemStream& source);

    // What the stream has done so far: buffers taken, bytes copied in by LoadFrom.
    int Allocations() const { return allocations_; }
    std::uint64_t BytesLoaded() const { return bytesLoaded_; }

private:
    struct Release {
        void operator()(std::uint8_t* bytes) const;
    };
    std::unique_ptr<std::uint8_t, Release> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t position_ = 0;
    int allocations_ = 0;
    std::uint64_t bytesLoaded_ = 0;
};
