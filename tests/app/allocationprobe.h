#pragma once
// The largest single heap allocation made while a probe lives, and how far the live heap grew above its size at the
// probe's start, taken from AddressSanitizer's allocation hooks (the tests run under it). Without the sanitizer
// Available() is false and a test skips.

#include <algorithm>
#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VAREMO_ALLOCATION_PROBE 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                                         void (*freeHook)(const volatile void *));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void *p);
#endif

namespace fixture {

class AllocationProbe {
public:
    AllocationProbe()
    {
#ifdef VAREMO_ALLOCATION_PROBE
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&Record, &Release) != 0;
        m_available = installed;
#endif
        Largest().store(0);
        Live().store(0);
        PeakLive().store(0);
        Active().store(m_available);
    }
    ~AllocationProbe() { Active().store(false); }
    AllocationProbe(const AllocationProbe &) = delete;
    AllocationProbe &operator=(const AllocationProbe &) = delete;

    bool Available() const { return m_available; }
    size_t LargestAllocation() const { return Largest().load(); }
    size_t PeakGrowth() const { return static_cast<size_t>(std::max(PeakLive().load(), 0LL)); }

private:
    static std::atomic<size_t> &Largest()
    {
        static std::atomic<size_t> largest{0};
        return largest;
    }
    // Bytes allocated minus bytes freed since the probe started: frees of older blocks may take it below 0.
    static std::atomic<long long> &Live()
    {
        static std::atomic<long long> live{0};
        return live;
    }
    static std::atomic<long long> &PeakLive()
    {
        static std::atomic<long long> peak{0};
        return peak;
    }
    static std::atomic<bool> &Active()
    {
        static std::atomic<bool> active{false};
        return active;
    }
    static void Record(const volatile void *, size_t size)
    {
        if (!Active().load())
            return;
        size_t seen = Largest().load();
        while (size > seen && !Largest().compare_exchange_weak(seen, size)) {
        }
        const long long live = Live().fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
        long long peak = PeakLive().load();
        while (live > peak && !PeakLive().compare_exchange_weak(peak, live)) {
        }
    }

    static void Release(const volatile void *pointer)
    {
#ifdef VAREMO_ALLOCATION_PROBE
        if (Active().load() && pointer)
            Live().fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(pointer)));
#else
        (void)pointer;
#endif
    }

    bool m_available = false;
};

} // namespace fixture
