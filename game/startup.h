#pragma once
// The program's start and the main window's play commands: loading, saving
// and defaulting the game state, the keep toggles, a new deck, the replay of
// the last deal, exposing the hands, the AutoDeal view and the pacing wait.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/table.h"

// The first part of every file signature.
inline constexpr const char* kProgramSignatureName = "DuRiRarivo";

// Runs once after every window exists: binds the dealing hooks, drops
// pending input, takes the state file from the command-line arguments,
// obtains the report tables, loads the state (or writes the defaults),
// makes and shuffles a new deck, draws the table and shows the Deal window
// when that option is on. args are the arguments after the program name.
void StartUp(Table& t, const std::vector<std::string>& args);
// StateFileName := the last argument that, with its extension replaced by
// ".PKR", names an existing file; unchanged when none does.
void CommandLineStateFile(PokerVar& pv, const std::vector<std::string>& args);
// The start-up load: reads StateFileName; when that fails, restores the
// defaults and saves them under the default name, but only when no file
// lies there (else SaveNeedsName := 1 and nothing is written, so that an
// unreadable file is never replaced). Then applies the load-time resets and
// places the saved windows. StateModified is 0 afterwards.
void LoadGameState(Table& t);
// Writes StateFileName; StateModified := 0 when that succeeded. Writes
// nothing while SaveNeedsName is set: the caller asks for a name instead.
void SaveGameState(Table& t);
// Save As: writes the game under fileName (asked for and confirmed by the
// user). Only when that succeeded does fileName become StateFileName (and
// StateModified 0); after a failure (the writer says why) the game keeps
// its earlier name. True when saved.
bool SaveGameStateAs(Table& t, const std::string& fileName);
// The default state under the name "DuRiRarivo.pkr": every seat seated,
// the defaults, a new dealer, no saved window positions, not modified.
void DefaultGameState(Table& t);
// Open: loads the file the user chose, takes the last hand of the game
// before off the table (ClearLastHand) and redraws it; the file becomes
// StateFileName. When it cannot be read (the reader says why), false: the
// game in play, its file name and the files on disk stay as they were.
bool OpenGameState(Table& t, const std::string& fileName);
// True when a hand was dealt since the last load or clearing of the
// reports; else shows "Deal first!".
bool HandDealt(Table& t);
// Notice: NumberToAutodeal followed by " AutoDeals completed.".
void ReportAutoDealsDone(Table& t);
void ToggleKeepExtended(Table& t);
void ToggleKeepHoleDetails(Table& t);
// Shows or hides the player names in the seats' information lists.
void ToggleNames(Table& t);
// Get new deck: a new shuffled deck, the notice, and with NewDeckNewDealer
// the next hand's dealer at NewDealerSeat.
void NewDeckCmd(Table& t);
// Plays the last deal again (same dealer, same cards as far as they were
// dealt) and puts the rig record and the rig settings back afterwards; the
// rigged-game label then shows the rigging in force.
void ReplayLastDeal(Table& t);
// Flips SpeedyAutodeal and applies the AutoDeal view.
void ToggleAutoDealView(Table& t);
// Turns every seated hand of the last deal face up with its result.
void ExposeHands(Table& t);
// Where a saved window is placed on a screen of the given size: the pot
// panel and the Deal window are pulled back when beyond the screen; the bet
// pads keep their position.
TWindowPos PlacedWindowPos(int window, const TWindowPos& saved, int screenWidth, int screenHeight);
