// help_figures [section...]
//
// Prints the figures of the help, topic by topic. With no argument every
// section runs; otherwise only those named: strategy, pacing, calculator,
// rig, reports, hunt. It asserts nothing: the help is written from its output.

#include <cstdio>
#include <cstring>

#include "help_figures.h"

namespace {

struct Section {
    const char* name;
    void (*print)();
};

constexpr Section kSections[] = {
    {"strategy", PrintStrategyFigures},     {"pacing", PrintPacingFigures},
    {"calculator", PrintCalculatorFigures}, {"rig", PrintRigFigures},
    {"reports", PrintReportFigures},        {"hunt", PrintHuntFigures},
};

}  // namespace

int main(int argc, char** argv) {
    for (const Section& s : kSections) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], s.name) == 0;
        if (wanted) s.print();
    }
    return 0;
}
