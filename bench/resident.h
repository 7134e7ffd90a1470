#pragma once
// The resident memory of this process, in KiB, as the kernel counts it.
#include <fstream>
#include <string>

inline long ResidentKiB() {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 10, '\n');
    }
    return 0;
}
