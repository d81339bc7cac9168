#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "base/FileChecks.h"
#include "process/ConverterContract.h"

// What a scripted conversion writes: "converted" into the job's own file, through the
// descriptor the job hands the converter; on Windows by its path, which the job's handle lets
// others write.
inline void WriteConverted(const job::ConverterCommand& command) {
#ifdef _WIN32
    std::string path = command.arguments.back();
    if (path.starts_with("file:")) {
        path.erase(0, 5);
    }
    std::ofstream(job::PathFromUtf8(path)) << "converted";
#else
    EXPECT_EQ(::write(command.descriptors.at(0), "converted", 9), 9);
#endif
}

// count more bytes of a scripted conversion's output, as a converter writes it while it goes.
inline void WriteConvertedBytes(const job::ConverterCommand& command, std::size_t count) {
    const std::string bytes(count, 'x');
#ifdef _WIN32
    std::string path = command.arguments.back();
    if (path.starts_with("file:")) {
        path.erase(0, 5);
    }
    std::ofstream(job::PathFromUtf8(path), std::ios::binary | std::ios::app) << bytes;
#else
    EXPECT_EQ(::write(command.descriptors.at(0), bytes.data(), bytes.size()),
              ssize_t(bytes.size()));
#endif
}
