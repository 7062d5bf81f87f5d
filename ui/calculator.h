#pragma once
// The odds calculator: for the seat whose turn it is, its hand, its draws
// with the odds against completing them, the pot odds, the opponents still
// to act, how the hand compares with the board, the danger signs among the
// up-cards, and the chances of hitting a number of help cards set by the
// user.

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <string>
#include <vector>

#include "ui/formbase.h"

class TPokerCalc : public TableDialog {
    Q_OBJECT
public:
    TPokerCalc(Table& t, QWidget* parent);

    // The lines, for the calculator seat and the table as it stands.
    std::string ChancesText(int helpCards) const;
    std::string OddsText(int helpCards) const;
    std::string AddHelpLine(const std::string& from, const std::string& to, int helpCards) const;
    std::string PairDrawText() const;
    std::string TwoPairsDrawText() const;
    std::string TripsDrawText() const;
    std::string FlushDrawText() const;
    std::string StraightDrawText() const;
    std::string BoardCompareText() const;
    std::string PotOddsText() const;
    std::string UpCardText() const;
    std::string OpponentsText() const;
    bool UpCardsFlush() const;
    bool UpCardsStraight() const;
    bool UpCardsTrips() const;
    void ClearLabels();

    // Rebuilds every line for CurrentSeat; run each time the window shows.
    void Refresh();
    // The help-card field changed.
    void efHelpCardChange(int value);

    int calcSeat() const { return seat_; }
    // Label 1 and 3..10 by number; nullptr for others.
    QLabel* line(int n) const;
    QSpinBox* helpCardField() const { return efHelpCard; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The draw lines as the window shows them, one way to improve the hand
    // per line (the texts above, a pair's two ways apart); "-" on the river.
    // category: the seat's hand category; the seat is evaluated.
    std::vector<std::string> DrawLines(int category) const;
    // A pair's two ways: into two pairs (none before the flop), into trips.
    std::string PairIntoTwoPairs() const;
    std::string PairIntoTrips() const;

    int seat_ = 0;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QSpinBox* efHelpCard = nullptr;
    QPushButton* Button1 = nullptr;
};
