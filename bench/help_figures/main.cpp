// help_figures [section...]
//
// Prints the figures of the help, topic by topic. With no argument every
// section runs; otherwise only those named: strategy, boards (topic 105's
// rules on quiet and threatening boards), pacing, calculator, rig, reports,
// hunt, tables (topic 105's tables of the traits, as the help shows them).
// It asserts nothing of the play: the help is written from its output.
//
// help_figures --check HELP holds the tables of topic 105 in the help file
// HELP against those it prints, and exits 1 naming each that differs.

#include <cstdio>
#include <cstring>

#include "help_figures.h"

namespace {

struct Section {
    const char* name;
    void (*print)();
};

constexpr Section kSections[] = {
    {"strategy", PrintStrategyFigures}, {"boards", PrintStrategyBoardFigures},
    {"pacing", PrintPacingFigures},     {"calculator", PrintCalculatorFigures},
    {"rig", PrintRigFigures},           {"reports", PrintReportFigures},
    {"hunt", PrintHuntFigures},         {"tables", PrintStrategyTableFigures},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return CheckHelpTables(argv[2]);
    for (const Section& s : kSections) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], s.name) == 0;
        if (wanted) s.print();
    }
    return FiguresFailures() ? 1 : 0;
}
