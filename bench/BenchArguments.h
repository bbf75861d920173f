#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The benchmarks' command lines: the usage on --help (exit 0); a bad argument is named, with the usage,
// and ends the program with exit code 2 before anything is measured.
class BenchArguments {
public:
    BenchArguments(int argc, char** argv, const char* usage) : argc_(argc), argv_(argv), usage_(usage) {}

    // The next argument, or nullptr after the last; --help and -h print the usage and end the program.
    const char* Next() {
        if (next_ >= argc_) return nullptr;
        const char* argument = argv_[next_++];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            std::printf("%s", usage_);
            std::exit(0);
        }
        return argument;
    }
    // The value that must follow an option.
    const char* ValueOf(const char* option) {
        if (next_ >= argc_) Bad("missing value after", option);
        return argv_[next_++];
    }
    // A whole number from 1 to max.
    int Count(const char* text, int max) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end == text || *end != '\0' || value < 1 || value > max)
            Bad("not a count from 1 to " + std::to_string(max) + ":", text);
        return static_cast<int>(value);
    }
    [[noreturn]] void Bad(const std::string& what, const char* argument) const {
        std::fprintf(stderr, "%s: %s %s\n%s", argv_[0], what.c_str(), argument, usage_);
        std::exit(2);
    }

private:
    int argc_;
    char** argv_;
    const char* usage_;
    int next_ = 1;
};
