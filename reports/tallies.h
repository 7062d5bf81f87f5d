#pragma once
// Per-hand tallies behind the report windows, the three heap tables
// (extended table and the two hole-card class tables) and the clearing of
// all reports.
//
// The hand driver calls the tallies at fixed points of a hand:
// - start of a betting round, after every seat is evaluated and
//   DetermineWinners ran: TallyExtendedAt5th / TallyExtendedAt6th;
// - end of every betting round: TallyStays (unless fewer than two seats are
//   left and more than one is seated) and TallyLastCard(CardsDealt);
// - end of the hand, after the payout: TallyHandResults, TallyLastCard(7),
//   and with the extended table Deals + 1, TallyHoleClasses, TallyExtended.
// Every tally is a bounded loop over the ten seats: no allocation, no failure.

#include "engine/pokervar.h"
#include "engine/table.h"

// StayedFor5/6/7 or Showdowns + 1, chosen by CardsDealt (2, 5, 6, 7), for
// every seat still in the hand; other card counts add nothing.
void TallyStays(PokerVar& pv);

// Wins, showdown losses and winning categories of every seat still in the
// hand, from the winner flags of the final showdown.
void TallyHandResults(PokerVar& pv);

// Last-card records of every playing seat that holds an n-th card. Only the
// table for n = 7 exists; other n do nothing. Skipped when only opened pots
// count and the last round's pot was not opened.
void TallyLastCard(PokerVar& pv, int n);

// Updates one last-card record for the seat (Had, then won / lost / folded
// with the money, and whether a fold threw away a winning hand).
void TallyLastCardRec(PokerVar& pv, int seat, int n, TLastCardRec& rec);

// Resultant and winning hands of every seat in the hand as of the 5th / 6th
// card. Needs the extended table; does nothing without it.
void TallyExtendedAt5th(PokerVar& pv);
void TallyExtendedAt6th(PokerVar& pv);

// End-of-hand part of the extended table: wins, non-wins, the 7-card
// resultant and winning hands and the ties. Does nothing without the table.
void TallyExtended(PokerVar& pv);

// Hole-card class tables for every playing seat that holds a 7th card.
// Does nothing unless both hole-card tables exist.
void TallyHoleClasses(PokerVar& pv);

// Obtains and zeroes the extended table; on failure shows
// "Out of memory. Can't use extended reports!" and returns false.
bool AllocExtTable(Table& t);
// Obtains and zeroes both hole-card tables, or neither; on failure shows
// "Out of memory. Can't use Hole-card reports!" and returns false.
bool AllocHoleTables(Table& t);
// Gives back the hole-card tables / all three tables that exist.
void FreeHoleTables(PokerVar& pv);
void FreeAllExtTables(PokerVar& pv);
// Zeroes every heap table that exists.
void ClearExtTables(PokerVar& pv);

// Zeroes every report, TotalHands and LastReplayHand, puts every bank back
// to its original stake and picks a new dealer. Leaves the classes, the
// standards, the options and StateModified alone.
void ClearAllReports(Table& t);

// Asks "Clear all reports?"; on Yes clears them, marks the state modified,
// has the table show the cleared game (the hand number, the banks back at
// their stakes: RefreshTable) and returns true; on No changes nothing and
// returns false. Every window's Clear all comes here.
bool AskClearReports(Table& t);
