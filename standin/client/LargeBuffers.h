#pragma once

#include <cstdint>

#include <sys/mman.h>

namespace standin {

/// Makes room in a string or a vector, in huge pages where the system has them: a result of 100,000
/// rows otherwise spends more time on page faults than on its bytes.
template <typename Container>
void reserveLarge(Container &container, size_t count)
{
    constexpr std::uintptr_t kHugePage = 2 << 20;
    container.reserve(count);
    const auto start = reinterpret_cast<std::uintptr_t>(container.data());
    const auto first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const auto last = (start + count * sizeof *container.data()) & ~(kHugePage - 1);
    if (first < last)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace standin
