// The figures the help gives, measured through the program's own code.
// Each section prints under the heading of the help topic it serves; the
// help copies its figures from this output. Rerun it whenever the computer
// players, the rigging, the pacing or the calculator change.
#pragma once

// Topics 105 and 160: which starting hands each Betting and Math level
// raises and calls, the trait rates, the amounts of computer bets.
void PrintStrategyFigures();

// Topic 105: each rule the topic states for every hand, or for none, taken
// on a quiet board and on threatening ones.
void PrintStrategyBoardFigures();

// Topic 105's tables of the traits, as the help shows them.
void PrintStrategyTableFigures();

// Holds the tables of topic 105 in the help file at helpPath against those
// printed by PrintStrategyTableFigures, captions included, and their order
// and numbering, and the topic's prose against its limits of length; prints
// what differs, naming the table. Returns 0 when all agree, 1 otherwise.
int CheckHelpTables(const char* helpPath);

// The count of figures that failed their own checks so far (a row whose
// board is not what its name says); the program's exit status.
int& FiguresFailures();

// Topics 1, 41, 100 and 165: the pauses, Enter and Rush through play,
// AutoDeal's paces with and without delays.
void PrintPacingFigures();

// Topic 135: what the calculator counts and names.
void PrintCalculatorFigures();

// Topics 170 and 175: how rig patterns meet the deck (the lean table).
void PrintRigFigures();

// Topics 41, 44 and 170: what rabbit Hunt shows after a replay, a new deck,
// a new rig and Clear table, with fixed cards and with kind patterns.
void PrintHuntFigures();

// Topics 140 to 150: the report figures the help cites.
void PrintReportFigures();
