// Measures the staged library against its targets. scripts/bench builds and calls this program.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "bench/benchmarks.h"
#include "host/sheets/printer_setup.h"

namespace {

struct Group {
    const char* name;
    void (*measure)(Run&);
};
constexpr Group kGroups[] = {
    {"queries", MeasureQueries}, {"codecs", MeasureCodecs}, {"dithering", MeasureDithering},
    {"lists", MeasureLists},     {"sheets", MeasureSheets}, {"heap", MeasureHeap},
};

// All of them when none is named.
std::vector<Group> ChooseGroups(std::span<wchar_t*> names) {
    if (names.empty()) return {std::begin(kGroups), std::end(kGroups)};
    std::vector<Group> groups;
    for (const OString name : names) {
        const Group* group = std::ranges::find(kGroups, name, &Group::name);
        Require(group != std::end(kGroups), "the name of a group, not " + name);
        groups.push_back(*group);
    }
    return groups;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    // The output is read in a Unix terminal, as it comes.
    _setmode(_fileno(stdout), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    Require(count >= 2, "the arguments STAGE-FOLDER [GROUP...]");
    const OString stageDirectory = arguments[1];
    const std::vector<Group> groups = ChooseGroups(std::span(arguments, count).subspan(2));
    Require(InstallDriverFiles(stageDirectory), "the driver's files to be installed");

    Run run{stageDirectory + '\\' + kConfigLibraryName};
    for (const Group& group : groups) group.measure(run);
    return run.report.AreTargetsMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
