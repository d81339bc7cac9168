/*
 * Sizes a queue to the machine: the cores and free memory measured here are divided by fixed costs
 * per output kind to give the number of conversions run side by side. A second calculation weighs
 * one file's length against the rest of the queue to choose its parts. Nothing is cached, so each
 * measurement reflects that moment.
 */
#include "run/QueueWidth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <unistd.h>
#endif

namespace job {

MachineSize ThisMachine() {
    MachineSize machine;
    machine.cores = std::max(1u, std::thread::hardware_concurrency());
#ifdef __linux__
    // The cores this program may run on: fewer than the machine has under taskset or a
    // container's cpuset.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        machine.cores = unsigned(CPU_COUNT(&allowed));
    }
#endif
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    // The call fails unless the size is set first; free_memory then stays 0, which QueueWidth
    // takes as no memory limit.
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        machine.free_memory = status.ullAvailPhys;
    }
#else
    // What the system can give without swapping, page cache included (Linux); else what is
    // not used at all.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    while (meminfo >> key >> kib) {
        if (key == "MemAvailable:") {
            machine.free_memory = kib * 1024;
            return machine;
        }
        // Skips the rest of the line, such as the unit, which would otherwise be read as the next
        // key and end the loop early.
        meminfo.ignore(64, '\n');
    }
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long page = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0) {
        machine.free_memory = std::uint64_t(pages) * std::uint64_t(page);
    }
#endif
    return machine;
}

double CoresPerConversion(OutputKind kind) {
    const KindRow& row = RowOf(kind);
    if (row.h264) {
        return 3.0;
    }
    return row.sound_only ? 0.8 : 1.0;
}

std::uint64_t MemoryPerConversion(OutputKind kind) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    return RowOf(kind).h264 ? 600 * kMiB : 200 * kMiB;
}

std::size_t QueueWidth(const MachineSize& machine, OutputKind kind, std::size_t files_left) {
    // The quotient is cut down, not rounded: 8 cores at 3.0 each give 2, and 2 cores still give 1.
    const auto by_cores =
        std::size_t(std::max(1.0, double(std::max(1u, machine.cores)) / CoresPerConversion(kind)));
    std::size_t width = std::min(by_cores, kWidestQueue);
    if (machine.free_memory > 0) {
        width = std::min(width, std::max<std::size_t>(1, std::size_t(machine.free_memory /
                                                                     MemoryPerConversion(kind))));
    }
    // The outer maximum keeps the width at 1 even with no files left.
    return std::max<std::size_t>(1, std::min(width, files_left));
}

std::size_t QueuePartsWidth(std::size_t slots, double seconds, double others) {
    // Written as a negation so that a NaN length also gives one part.
    if (!(seconds > 0) || slots < 2) {
        return 1;
    }
    // With 8 slots, 600 seconds here and 1800 elsewhere, the share is 300 and the file gets 2
    // parts; with nothing elsewhere it gets all 8.
    const double share = (seconds + std::max(0.0, others)) / double(slots);
    const double parts = std::round(seconds / share);
    return std::clamp<std::size_t>(parts < 1 ? 1 : std::size_t(parts), 1, slots);
}

}  // namespace job
