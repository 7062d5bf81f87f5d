/*
 * Fills the odds calculator's labels for the seat whose turn it is, reading the table's PokerVar
 * through t_. Refresh takes CurrentSeat and clears every label when there is no seat, or shows
 * only a status line when the seat is out. Otherwise it sets the rank labels, evaluates the seat
 * and builds each line from the text methods, which read the fresh evaluation and CalcHandTopRank.
 * The help-card spin box writes HelpCards back into the table and rewrites only the two chance
 * lines. Refresh runs on every show the program makes, then centres the window.
 */
#include "ui/calculator.h"

#include <QShowEvent>
#include <cstdio>

#include "engine/handeval.h"
#include "engine/labels.h"
#include "engine/odds.h"
#include "engine/queries.h"
#include "engine/table.h"
#include "ui/uitext.h"
#include "ui/windowplace.h"

namespace {

// Two decimals right-aligned in eight places; wider numbers take more room.
std::string F8(double v) {
    // A 64-byte buffer holds values wider than eight places, e.g. 3.5 gives "    3.50".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%8.2f", v);
    return buf;
}

// Two decimals without leading blanks, halves away from zero as every
// amount is shown.
std::string F10Trimmed(long double v) { return FixedText(v, 2); }

// substr from position 0 never throws; a string shorter than n comes back whole.
std::string Cut(const std::string& s, std::size_t n) { return s.substr(0, n); }

// Blanks and control characters off both ends.
std::string Trim(const std::string& s) {
    // Bytes are compared as unsigned so characters above 127 count as text and are kept.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

// Clamping before the narrowing keeps a large count in range: 300 becomes 255 rather than wrapping
// to 44.
std::uint8_t Outs(int n) { return static_cast<std::uint8_t>(std::clamp(n, 0, 255)); }

}  // namespace

TPokerCalc::TPokerCalc(Table& t, QWidget* parent)
    : TableDialog(t, "PokerCalc", "Poker Calculator", 135, parent) {
    // Four lines of draws (a pair's two ways, a flush draw and a straight
    // draw): the draw label is two lines taller than the design's, and what
    // lies below it moves down by as much.
    constexpr int kMore = 32;
    setFixedSize(331, 236 + kMore);
    setFont(DesignFont("System", 13));
    auto label = [this](const char* name, int y, int h = 16) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(8, y, 316, h);
        return l;
    };
    Label1 = label("Label1", 8);
    // The draw label spans y 28 to 92, four 16-pixel lines, so Label4 starts at 96 just below it.
    Label3 = label("Label3", 28, 32 + kMore);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4 = label("Label4", 64 + kMore);
    Label5 = label("Label5", 84 + kMore);
    Label6 = label("Label6", 104 + kMore);
    Label7 = label("Label7", 124 + kMore);
    Label8 = label("Label8", 156 + kMore);
    // Narrowed to 96 pixels so the spin box at x 104 sits to its right on the same row.
    Label8->setGeometry(8, 156 + kMore, 96, 20);
    efHelpCard = new QSpinBox(this);
    efHelpCard->setObjectName("efHelpCard");
    efHelpCard->setGeometry(104, 154 + kMore, 48, 24);
    efHelpCard->setRange(1, 30);
    efHelpCard->setToolTip("# cards that would help");
    efHelpCard->setStatusTip("Increase or decrease # help cards");
    Label9 = label("Label9", 150 + kMore);
    // Label9 and Label10 stack at x 162, right of the spin box's right edge at 152.
    Label9->setGeometry(162, 150 + kMore, 164, 16);
    Label10 = label("Label10", 168 + kMore);
    Label10->setGeometry(162, 168 + kMore, 164, 16);
    Button1 = new QPushButton("Ok", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(128, 202 + kMore, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Refresh sets this field under a signal blocker, so only the user's changes reach
    // efHelpCardChange.
    connect(efHelpCard, &QSpinBox::valueChanged, this, &TPokerCalc::efHelpCardChange);
}

QLabel* TPokerCalc::line(int n) const {
    // There is no Label2, so 2 returns nullptr like any number outside 1..10; ClearLabels lists
    // only the numbers that have a label.
    switch (n) {
        case 1: return Label1;
        case 3: return Label3;
        case 4: return Label4;
        case 5: return Label5;
        case 6: return Label6;
        case 7: return Label7;
        case 8: return Label8;
        case 9: return Label9;
        case 10: return Label10;
        default: return nullptr;
    }
}

std::string TPokerCalc::ChancesText(int helpCards) const {
    return "Chances  = " + F8(ChanceToHit(t_.pv, Outs(helpCards)));
}

std::string TPokerCalc::OddsText(int helpCards) const {
    return "Odds to 1 = " + F8(OddsAgainst(t_.pv, Outs(helpCards)));
}

std::string TPokerCalc::AddHelpLine(const std::string& from, const std::string& to,
                                    int helpCards) const {
    // Each hand name is cut to 20 characters and the whole line to 255, e.g. "Pair into Trips Odds
    // to 1 = " followed by the odds.
    return Cut(Cut(from, 20) + " into " + Cut(to, 20) + " " + OddsText(helpCards), 255);
}

std::string TPokerCalc::PairIntoTwoPairs() const {
    const int dealt = t_.pv.CardsDealt;
    // With five cards dealt this asks for (5 - 2) * 3 = 9 help cards; two or fewer dealt give no
    // line.
    return dealt > 2 ? AddHelpLine("Pair", "Two Pairs", (dealt - 2) * 3) : std::string();
}

std::string TPokerCalc::PairIntoTrips() const { return AddHelpLine("Pair", "Trips", 2); }

std::string TPokerCalc::PairDrawText() const {
    return Cut(PairIntoTwoPairs() + " " + PairIntoTrips(), 255);
}

std::string TPokerCalc::TwoPairsDrawText() const {
    return AddHelpLine("Two Pairs", "Full House", 4);
}

std::string TPokerCalc::TripsDrawText() const {
    const int dealt = t_.pv.CardsDealt;
    // Five cards dealt give (5 - 3) * 3 = 6 help cards; three or fewer give no line.
    return dealt > 3 ? AddHelpLine("Trips", "Full House", (dealt - 3) * 3) : std::string();
}

std::string TPokerCalc::FlushDrawText() const {
    const PokerVar& pv = t_.pv;
    switch (pv.SeatEval[seat_].FlushCount()) {
        case 4: return AddHelpLine("Four Flush", "Flush", 9);
        case 5:
            // CalcHandTopRank is set by Refresh before this runs; a top rank of 10 gives 14 - 10 =
            // 4 help cards, while an ace on top gives no line.
            return pv.CalcHandTopRank != 14
                       ? AddHelpLine("Board", "higher Flush", 14 - pv.CalcHandTopRank)
                       : std::string();
        default: return {};
    }
}

std::string TPokerCalc::StraightDrawText() const {
    const PokerVar& pv = t_.pv;
    const THandEvalRec& e = pv.SeatEval[seat_];
    switch (e.StraightCount()) {
        case 4:
            // Only a gapless four whose top is neither the ace nor 5 or lower counts 8 help cards,
            // e.g. a top of 9; every other four is shown as inside with 4.
            if (e.StraightGaps() == 0 && e.StraightTop() != 14 && e.StraightTop() > 5)
                return AddHelpLine("Four Straight", "Straight", 8);
            return AddHelpLine("Inside Str't", "Straight", 4);
        case 5:
            return pv.CalcHandTopRank != 14 ? AddHelpLine("Straight", "higher Str't", 4)
                                            : std::string();
        default: return {};
    }
}

std::vector<std::string> TPokerCalc::DrawLines(int category) const {
    PokerVar& pv = t_.pv;
    // Seven cards dealt leave nothing to draw, so the single line is "-".
    if (pv.CardsDealt >= 7) return {"-"};
    std::vector<std::string> lines;
    const auto add = [&lines](const std::string& line) {
        if (!line.empty()) lines.push_back(line);
    };
    // The pair, two-pair and trips lines appear only when the hand uses a hole card; the flush and
    // straight checks below run either way.
    if (HandUsesHoleCard(pv, seat_)) {
        switch (category) {
            case kOnePair:
                add(PairIntoTwoPairs());
                add(PairIntoTrips());
                break;
            case kTwoPairs: add(TwoPairsDrawText()); break;
            case kTrips: add(TripsDrawText()); break;
            default: break;
        }
    }
    // rank receives an output from the two queries and is not read here.
    std::uint8_t rank = 0;
    if (HoleCardsInFlush(pv, seat_, 4, rank) != 0) add(FlushDrawText());
    if (HoleCardsInStraight(pv, seat_, 4, rank) != 0) add(StraightDrawText());
    return lines;
}

std::string TPokerCalc::BoardCompareText() const {
    return std::string("Hand is ") + (BeatsBoard(t_.pv, seat_) ? "" : "NOT ") +
           "higher than the board.";
}

std::string TPokerCalc::PotOddsText() const {
    const PokerVar& pv = t_.pv;
    // When nothing is owed the divisor becomes the round limit for streets 1 to 4, or 0 on any
    // other street.
    const Money owed = pv.ToCall[seat_];
    std::string line =
        Cut("Bet is  " + F10Trimmed(owed.value()) + "   Pot  " + F10Trimmed(pv.Pot.value()), 80);
    if (pv.Pot > Money()) {
        Money d = owed;
        std::string word = "bet";
        if (d <= Money()) {
            d = pv.Street >= 1 && pv.Street <= 4 ? pv.BetLimits.limit(pv.Street) : Money();
            word = "limit";
        }
        // Nothing owed under a round limit of 0 has no quotient to show.
        const std::string quotient =
            d > Money() ? F10Trimmed((pv.Pot.ext() / d.ext())) : std::string("-");
        line = Cut(line + "   Pot / " + word + "  " + quotient + pv.CalcSeparator, 80);
    }
    return line;
}

bool TPokerCalc::UpCardsFlush() const {
    const PokerVar& pv = t_.pv;
    // Only three or four cards of a suit on the board count, and only once more than two cards are
    // dealt.
    return pv.CardsDealt > 2 && (pv.BoardEval.FlushCount() == 3 || pv.BoardEval.FlushCount() == 4);
}

bool TPokerCalc::UpCardsStraight() const {
    const PokerVar& pv = t_.pv;
    return pv.CardsDealt > 2 &&
           (pv.BoardEval.StraightCount() == 3 || pv.BoardEval.StraightCount() == 4);
}

// The trips sign is raised when the board's own score falls in the one-pair category.
bool TPokerCalc::UpCardsTrips() const { return ScoreCategory(t_.pv.BoardScore.Score) == kOnePair; }

std::string TPokerCalc::UpCardText() const {
    std::string found;
    auto add = [&found](bool holds, const char* name) {
        if (!holds) return;
        if (!found.empty()) found += ", ";
        found += name;
    };
    // The signs join in the order straight, flush, trips, separated by commas; none gives an empty
    // line.
    add(UpCardsStraight(), "Straight");
    add(UpCardsFlush(), "Flush");
    add(UpCardsTrips(), "Trips");
    return found.empty() ? std::string() : "Up-card indicators:  " + found;
}

std::string TPokerCalc::OpponentsText() const {
    const PokerVar& pv = t_.pv;
    if (!pv.PotOpen) return "Pot is not open";
    // An open pot without a raise shows only the seat's place from the first to act.
    if (!pv.RaiseMade) return std::to_string(pv.OrderFromFirst[seat_]) + " already in:";
    std::string s = std::to_string(int(pv.NumInHand) - 1) + " opponents, " +
                    std::to_string(pv.OrderFromRaiser[seat_]) + " in since last raise, " +
                    std::to_string(pv.RaisesThisRound) + " raise";
    if (pv.RaisesThisRound > 1) s += "s";
    return s;
}

void TPokerCalc::ClearLabels() {
    // Every number listed here has a label, so line never returns nullptr in this loop.
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10}) line(n)->clear();
}

void TPokerCalc::Refresh() {
    PokerVar& pv = t_.pv;
    // The seat is stored first because every text method reads seat_.
    seat_ = pv.CurrentSeat;
    if (seat_ < 1 || seat_ > kSeats) {
        // No seat to describe between hands.
        ClearLabels();
        return;
    }
    UpdateHandLabels(pv);
    const std::string head = Cut(pv.PlayerName[seat_].str() + pv.CalcSeparator, 17);
    if (!pv.Playing[seat_] || !pv.InHand[seat_]) {
        ClearLabels();
        Label1->setText(UiText(head + (pv.Playing[seat_] ? "Not in hand" : "Not in game")));
        return;
    }
    const int category = pv.Score[seat_].Second;
    // The top rank is set before MakeRankName and before the flush and straight draw texts read
    // it.
    pv.CalcHandTopRank = static_cast<std::uint16_t>(ScoreRank(pv.Score[seat_].Score));
    MakeRankName(pv, seat_);
    Label1->setText(UiText(head + "holds " + Trim(pv.CategoryLabel[seat_].str()) + " " +
                           Trim(pv.RankLabel[seat_].str()) + pv.CalcSeparator));
    // DrawLines expects the seat already evaluated, so evaluation comes before the draw lines are
    // built.
    EvaluateSeat(pv, seat_);

    std::string draws;
    // DrawLines drops empty texts, so the joined label never holds blank lines.
    for (const std::string& l : DrawLines(category)) draws += (draws.empty() ? "" : "\n") + l;
    Label3->setText(UiText(draws));
    Label4->setText(UiText(PotOddsText()));
    Label5->setText(UiText(OpponentsText()));
    Label6->setText(UiText(BoardCompareText()));
    Label7->setText(UiText(UpCardText()));
    Label8->setText("# Help cards");
    Label9->setText(UiText(ChancesText(pv.HelpCards)));
    Label10->setText(UiText(OddsText(pv.HelpCards)));
    // Blocking the field's signals keeps setValue from calling efHelpCardChange, which would write
    // HelpCards back and redo labels just set.
    const QSignalBlocker quiet(efHelpCard);
    efHelpCard->setValue(pv.HelpCards);
}

void TPokerCalc::efHelpCardChange(int value) {
    // The field's range of 1..30 fits the byte without loss.
    t_.pv.HelpCards = static_cast<std::uint8_t>(value);
    Label9->setText(UiText(ChancesText(t_.pv.HelpCards)));
    Label10->setText(UiText(OddsText(t_.pv.HelpCards)));
}

void TPokerCalc::showEvent(QShowEvent* e) {
    // Spontaneous shows come from the window system; only shows made by the program rebuild the
    // lines and recentre the window.
    if (!e->spontaneous()) {
        Refresh();
        CentreOnScreen(this);
    }
    TableDialog::showEvent(e);
}
