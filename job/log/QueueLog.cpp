/*
 * Messages of the live file go straight to the sink; those of later files wait in their sections
 * until Finish moves live_ forward and Replay sends them on in order.
 */
#include "log/QueueLog.h"

#include <algorithm>
#include <climits>

#include "base/Words.h"

namespace job {

QueueLog::QueueLog(std::size_t files, Sink sink, std::size_t kept_per_file)
    : sections_(files), sink_(std::move(sink)), kept_per_file_(kept_per_file) {}

void QueueLog::Add(std::size_t file, Entry entry) {
    if (file >= sections_.size()) {
        return;
    }
    if (file == live_) {
        sink_(entry);
        return;
    }
    Section& section = sections_[file];
    section.bytes += entry.text.size();
    section.kept.push_back(std::move(entry));
    // The oldest converter text goes first; the program's own lines (the header, the closing
    // line) are few and are kept.
    for (auto at = section.kept.begin();
         section.bytes > kept_per_file_ && at != section.kept.end();) {
        // Own lines still count towards the bytes, so a section full of them can stay above the
        // bound.
        if (at->own_line) {
            ++at;
            continue;
        }
        // With a bound of 10, texts of 5, 4 and 6 bytes lose the 5 and stop at exactly 10.
        section.bytes -= at->text.size();
        section.dropped += at->text.size();
        at = section.kept.erase(at);
    }
}

void QueueLog::Replay(Section& section) {
    bool said = section.dropped == 0;
    for (Entry& entry : section.kept) {
        sink_(entry);
        if (!said && entry.own_line) {
            // Right after the file's header line.
            const int dropped = int(std::min<std::size_t>(section.dropped, INT_MAX));
            sink_({true, Words::tr("[%n bytes of this file's messages were not kept]", nullptr,
                                   dropped)});
            said = true;
        }
    }
    section.kept.clear();
    section.bytes = 0;
}

void QueueLog::Finish(std::size_t file) {
    if (file >= sections_.size()) {
        return;
    }
    sections_[file].finished = true;
    // If file 1 finishes before file 0, it is only marked; finishing 0 then replays 1, steps past
    // it and replays 2, which stays live if unfinished.
    while (live_ < sections_.size() && sections_[live_].finished) {
        ++live_;
        if (live_ < sections_.size()) {
            Replay(sections_[live_]);
        }
    }
}

}  // namespace job
