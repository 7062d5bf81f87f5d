/*
 * Resets the table options to their starting values: seat names, round limits and ante, stakes,
 * delays, rake, autodeal counts and play switches. It also clears all reports, then rebuilds the
 * default classes and player strategies from the helpers in the reports and players modules.
 */
#include "game/defaults.h"

#include "players/strategy.h"
#include "reports/classes.h"
#include "reports/tallies.h"

void SetDefaults(Table& t) {
    PokerVar& pv = t.pv;
    // Each seat takes its name from DefaultNames at the same index.
    for (int s : AllSeats()) pv.PlayerName[s] = DefaultNames[s];

    TBetLimits& bl = pv.BetLimits;
    bl.Limit1 = bl.Limit2 = bl.Limit3 = bl.Limit4 = Money(kDefaultRoundLimit);
    bl.Ante = Money(kDefaultAnte);
    // The dealer-pays amount and the blinds are zeroed, and their switches are turned off on the
    // next line.
    bl.DealerPaysAmount = bl.Blind1 = bl.Blind2 = bl.Blind3 = Money();
    pv.BlindsOn = pv.LiveBlinds = pv.DealerPaysOn = pv.DealerPays = 0;
    pv.FirstRoundFirstRaise = Money();

    for (int s : AllSeats()) {
        pv.OrgStakes[s] = Money(2000);
        pv.Stakes[s] = Money(2000);
    }
    // The in-hand set is copied from Playing, so it matches whichever seats are playing.
    pv.InHand = pv.Playing;
    pv.AutoPlay.fill(1);
    // Every AutoPlay entry is 1 except index 8.
    pv.AutoPlay[8] = 0;

    ClearAllReports(t);

    pv.DelayForBet = 200;
    pv.DelayForCard = 100;
    pv.DelayForMessages = 1500;
    pv.DelayForPayoffs = 0;

    pv.MaximumRaises = 3;
    pv.MaxRaises2Players = 5;
    pv.RakePercent = kDefaultRakePercent;
    pv.MaximumRake = Money(kDefaultMaximumRake);
    pv.RakeHalfHour = Money();
    pv.NumberToAutodeal = 10000;
    pv.DealsPerHalfHourLive = 15;
    pv.DealsPerHour = 30;

    pv.AutoDealRunning = 0;
    pv.SpeedyAutodeal = 0;
    pv.RushThruPlay = 1;
    pv.Reserved5 = 1;
    // SoundOn copies DefaultSoundOn, and SpareOption copies SpareOptionDefault below, instead of
    // taking fixed constants.
    pv.SoundOn = pv.DefaultSoundOn;

    pv.FixedLimits = 1;
    pv.PotLimitOn = 0;
    pv.PokerManager = 1;
    pv.CheckRaiseOkay = 1;
    pv.TurnAllUp = 1;
    pv.PlayWithAllCardsUp = 0;
    pv.RefreshInfoOnAction = 0;
    pv.Reserved2 = 0;
    pv.ShowBestFive = 0;
    pv.ClearReportsFirst = 0;
    pv.MarkerOkay = 1;
    pv.Autodeal1Player = 1;
    pv.KeepPlayersTogether = 0;

    pv.Standard.fill(13);
    // The rig record is value-initialised, with all fields reset.
    pv.RigRecord = TRigRecord{};

    pv.PermanentBuck = 1;
    pv.StopTheBuck = 0;
    pv.RiggedGame = 0;
    pv.RiggedKindsOn = 0;
    pv.NewDeckNewDealer = 0;
    pv.Reserved6 = 0;
    pv.MoneyLostIncludesFolds = 1;
    pv.PotOpenShowdownsOnly = 0;
    pv.BetOrGetOut = 0;
    pv.SpareOption = pv.SpareOptionDefault;

    BuildDefaultClasses(pv);

    pv.Reserved9 = 0;
    pv.ShowUndealtCards = 0;
    pv.Reserved3 = 0;
    pv.EnlargePlayersInfo = 0;

    SetDefaultStrategies(pv);
}
