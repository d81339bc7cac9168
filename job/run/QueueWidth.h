#pragma once

#include <cstddef>
#include <cstdint>

#include "media/Kinds.h"

// How many files of a queue are converted at the same time. Most kinds' encoders keep one
// core busy, so a queue of them leaves the rest of the machine idle; H.264 already spreads
// over several cores, and two at once are as many as help. A single file is always one
// converter.
namespace job {

struct MachineSize {
    unsigned cores = 1;
    std::uint64_t free_memory = 0;  // bytes; 0 when not known
};

// This machine now: its logical cores and the memory not in use.
MachineSize ThisMachine();

// How many cores one conversion to the kind keeps busy. Measured on an 8-core machine with an
// SD Xvid clip: AVI, RM, 3GP, WMV, OGG and Video to Xvid 1.0-1.2, the H.264 kinds 2.4-3.5;
// the sound-only kinds below one. The single-threaded kinds count as one: a queue of them is
// as wide as the cores.
double CoresPerConversion(OutputKind kind);

// The most memory one conversion to the kind takes, with room to spare (x264's look-ahead at
// 720p is the largest).
std::uint64_t MemoryPerConversion(OutputKind kind);

// At least one and at most the files left: as many as the cores and the free memory take.
std::size_t QueueWidth(const MachineSize& machine, OutputKind kind, std::size_t files_left);

inline constexpr std::size_t kWidestQueue = 16;

// How many parts of a queue's file may run at once, on a machine that takes slots converters
// of its kind at once: seconds is the file's length, others the seconds still to convert of
// every other file of the queue, running or waiting. While the others fill the machine, one;
// where the file would be the queue's tail, as many as make each one's run about as long as
// each slot's share of all that is left, so that the queue keeps the machine busy to its end
// (a long film is cut into rounds of that many: PartsCount).
std::size_t QueuePartsWidth(std::size_t slots, double seconds, double others);

}  // namespace job
