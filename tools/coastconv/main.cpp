// velmar-coastconv: shoreline polylines in GMT multi-segment ASCII (as written
// by `gmt coast -M -W`) to the coastline file pair <base>.blk / <base>.anz.
#include "coastconv/CoastConvert.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

// Exit status 2 marks a usage error and 1 a failure to read or write. Only the first argument is
// checked for --region, so the option has to come before the two positional arguments.
int main(int argc, char** argv)
{
    using namespace velmar::coast;
    const auto usage = [] {
        std::fprintf(stderr, "usage: velmar-coastconv [--region west/east/south/north] <segments.txt | -> <output base>\n"
                             "writes <output base>.blk and <output base>.anz; --region is the gmt -R the\n"
                             "segments were clipped to (lines along its edges are left out)\n");
        return 2;
    };
    std::optional<Region> region;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--region") == 0) {
        // The assignment inside the condition both stores the parsed region and rejects a missing
        // or unparsable value, which ends in the usage message.
        if (arg + 1 >= argc || !(region = ParseRegion(argv[arg + 1]))) return usage();
        arg += 2;
    }
    if (argc - arg != 2) return usage();
    const std::string input = argv[arg];
    const std::string base = argv[arg + 1];

    std::vector<Polyline> lines;
    std::string error;
    bool ok = false;
    // A lone "-" reads the segments from standard input instead of a file.
    if (input == "-") {
        ok = ReadGmtSegments(std::cin, lines, error);
    } else {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "velmar-coastconv: cannot open %s\n", input.c_str());
            return 1;
        }
        ok = ReadGmtSegments(in, lines, error);
    }
    if (!ok) {
        std::fprintf(stderr, "velmar-coastconv: %s: %s\n", input.c_str(), error.c_str());
        return 1;
    }

    // Without --region, region stays empty and no edge is dropped.
    const std::vector<CoastBlock> blocks = MakeBlocks(lines, region);
    if (!WriteCoastFiles(blocks, base, error)) {
        std::fprintf(stderr, "velmar-coastconv: %s\n", error.c_str());
        return 1;
    }
    // Cut and split points appear in every block that shares them, so this total counts them once
    // per block.
    std::size_t points = 0;
    for (const CoastBlock& b : blocks) points += b.points.size();
    std::printf("%s: %zu polylines, %zu blocks, %zu points\n", base.c_str(), lines.size(), blocks.size(), points);
    return 0;
}
