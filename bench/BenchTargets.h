// SPDX-License-Identifier: MIT
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// printf into a string, for figures and the names of targets.
inline std::string printed(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
inline std::string printed(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// The target lines of one run of a benchmark program. Each is printed for
// whoever watches the run and, when a file is named, appended to it as
// "what <tab> figure <tab> target <tab> 1 or 0": scripts/bench.sh gathers the
// lines of three runs of the same target into one verdict, met only when all
// three runs met it (one run's figure flips on a shared machine).
class TargetLines
{
public:
    explicit TargetLines(const char* path) : file(path ? std::fopen(path, "a") : nullptr)
    {
        if (path && !file)
            std::fprintf(stderr, "cannot write %s\n", path);
    }
    ~TargetLines()
    {
        if (file)
            std::fclose(file);
    }
    TargetLines(const TargetLines&) = delete;
    TargetLines& operator=(const TargetLines&) = delete;

    void add(const std::string& what, const std::string& figure, const std::string& target, bool met)
    {
        std::printf("  %-66s %-15s %-11s %s\n", what.c_str(), figure.c_str(), target.c_str(), met ? "met" : "NOT met");
        if (file)
            std::fprintf(file, "%s\t%s\t%s\t%d\n", what.c_str(), figure.c_str(), target.c_str(), met ? 1 : 0);
    }

private:
    FILE* file;
};
