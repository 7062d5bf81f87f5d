// What the sections of help_figures share: headings, counts written as the
// help writes them, and (in a build with the Qt program) the application
// object that the window-bound figures need.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// "# 165 Action Control": the heading of the help topic the lines below
// serve, as the help spells it.
inline void TopicHeading(const char* topic) { std::printf("\n# %s\n", topic); }
// "## <what>": one statement of the topic.
inline void ItemHeading(const char* what) { std::printf("\n## %s\n", what); }

// 12345 as "12,345".
inline std::string Thousands(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

// part of whole as a percentage with the given decimals ("12.3%").
inline std::string Percent(long long part, long long whole, int decimals = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f%%", decimals,
                  whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return buf;
}

// True when this build has the Qt program (the calculator, the report
// texts and the AutoDeal window); the sections that need it say so
// otherwise.
bool HaveProgramWindows();
// Makes the application object once (offscreen unless QT_QPA_PLATFORM says
// otherwise) and names the platform; only with the Qt program.
const char* StartProgramWindows();
