#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// One 65,536-byte transfer block at an address that unbuffered disk transfers accept.
class AlignedBlock {
public:
    static constexpr std::size_t Size = 65536;
    // A whole block: direct transfers then suit every device whose logical blocks are up to 64 KiB.
    static constexpr std::size_t Alignment = Size;

    AlignedBlock() : bytes_(static_cast<std::uint8_t*>(::operator new (Size, std::align_val_t{Alignment}))) {}
    std::uint8_t* Data() { return bytes_.get(); }
    const std::uint8_t* Data() const { return bytes_.get(); }

private:
    struct Release {
        void operator()(std::uint8_t* bytes) const { ::operator delete (bytes, std::align_val_t{Alignment}); }
    };
    std::unique_ptr<std::uint8_t, Release> bytes_;
};
