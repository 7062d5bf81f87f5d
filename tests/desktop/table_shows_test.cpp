// What the table shows after a hand, seen on the screen of a desktop with a
// window manager and reached by the keys a user presses: the rigged-game
// label after a replay, the cards turned up at the end of a hand, and the
// hatch of the hunted cards through the repaints of the table.

#include <QLabel>

#include "desktop/desktop_support.h"
#include "engine/seats.h"
#include "game/driver.h"
#include "ui/carddeck.h"
#include "ui/tablecolors.h"
#include "ui/tablewidgets.h"

namespace {

QRect OnScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The share of the screen's area r in colour c.
double ColourShare(const QImage& screen, const QRect& r, const QColor& c) {
    int same = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (screen.pixel(x, y) == c.rgb()) ++same;
    return static_cast<double>(same) / (r.width() * r.height());
}

// The card face as a hunted card shows it: every eighth column of every
// fourth row black.
QImage Hatched(const QImage& face) {
    QImage h = face.convertToFormat(QImage::Format_RGB32);
    for (int x = 8; x < h.width(); x += 8)
        for (int y = 4; y < h.height(); y += 4) h.setPixel(x, y, qRgb(0, 0, 0));
    return h;
}

// Whether two screenshots show the same in the card box's area r, the spot
// of a winner mark near the bottom-left corner left out: the end of a hand
// marks the winners of the last pot paid, Expose hands those of the hand.
bool SameCard(const QImage& a, const QImage& b, const QRect& r) {
    const QRect mark(r.left() + 2, r.bottom() - 10, 15, 9);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!mark.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

class TableShowsTest : public DesktopTest {
protected:
    // Deals a hand by the Enter key on the table and waits for its end.
    bool dealByEnter() { return pressAndWaitForHand({"key", "Return"}); }

    bool pressAndWaitForHand(const QStringList& keys) {
        const std::int32_t hands = pv().TotalHands;
        if (!activateMain() || !Xdotool(keys)) return false;
        return WaitFor([&] { return pv().TotalHands == hands + 1 && !form().HandRunning(); },
                       30000);
    }

    // Keys on the main window, then a moment for what they start.
    bool press(const QStringList& keys) {
        if (!activateMain() || !Xdotool(keys)) return false;
        Settle(400);
        return QApplication::activeModalWidget() == nullptr;
    }

    QImage shot(const QString& name) {
        Settle(300);
        const QImage screen = GrabScreen();
        screen.copy(OuterFrame(&form())).save(DesktopShotPath(name));
        return screen;
    }
};

// ---- The rigged-game label after a replay ----------------------------------------

struct ReplayCase {
    const char* name;
    flag rigged;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class ReplayLabelTest : public TableShowsTest, public ::testing::WithParamInterface<ReplayCase> {};

// A replay rigs its own deal; once it is over the label shows the user's
// rigging: gone in a game that is not rigged, and it stays gone through
// the next hand.
TEST_P(ReplayLabelTest, AfterAReplayTheLabelShowsTheRiggingInForce) {
    const ReplayCase& c = GetParam();
    answerBoxes();
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    pv().RigRecord = {};
    pv().RiggedGame = c.rigged;
    pv().RiggedKindsOn = 0;
    program->tableScreen().RefreshTable();
    const QLabel* label = form().infoLabel();
    const auto labelGround = [&](const QString& name) {
        const QImage screen = shot(name);
        return std::pair{ColourShare(screen, OnScreen(label), kMaroon),
                         ColourShare(screen, OnScreen(label), kFeltGreen)};
    };

    ASSERT_TRUE(dealByEnter());
    ASSERT_TRUE(pressAndWaitForHand({"key", "alt+l"})) << "Alt+L replayed no hand";
    const auto [maroonAfterReplay, greenAfterReplay] =
        labelGround(QString("replay-label-%1").arg(c.name));
    ASSERT_TRUE(dealByEnter());
    const auto [maroonAfterNext, greenAfterNext] =
        labelGround(QString("replay-label-next-%1").arg(c.name));
    if (c.rigged) {
        EXPECT_GT(maroonAfterReplay, 0.5);
        EXPECT_GT(maroonAfterNext, 0.5);
    } else {
        EXPECT_EQ(greenAfterReplay, 1.0) << "the label shows after the replay";
        EXPECT_EQ(greenAfterNext, 1.0) << "the label shows after the next hand";
    }
    EXPECT_EQ(pv().RiggedGame, c.rigged);
    EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Rigging, ReplayLabelTest,
                         ::testing::Values(ReplayCase{"NotRigged", 0}, ReplayCase{"Rigged", 1}),
                         [](const ::testing::TestParamInfo<ReplayCase>& p) {
                             return std::string(p.param.name);
                         });

// ---- The cards at the end of a hand ----------------------------------------------

struct TurnUpCase {
    const char* name;
    flag markerOkay;
    flag turnAllUp;
};

void PrintTo(const TurnUpCase& c, std::ostream* os) { *os << c.name; }

class TurnUpTest : public TableShowsTest, public ::testing::WithParamInterface<TurnUpCase> {};

// With "Turn all cards up after showdown" the hand ends as Expose hands
// shows the same deal, in money play as in credit play: every seat's cards
// face up, the folded seats' too. Unticked, the folded seats' cards are gone.
TEST_P(TurnUpTest, TheHandEndsWithTheCardsTheBoxTurnsUp) {
    const TurnUpCase& c = GetParam();
    answerBoxes();
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    pv().MarkerOkay = c.markerOkay;
    pv().TurnAllUp = c.turnAllUp;
    // The first even seat to act opens, the other even seats call to the
    // river and the odd seats fold to the bet: a showdown with folded seats
    // beside it.
    program->table().DecisionSource = [](Table& t) {
        if (t.pv.CurrentSeat % 2) return int{kDecideDrop};
        return t.pv.Street == 1 && !t.pv.RaiseMade ? int{kDecideRaise} : int{kDecideCall};
    };
    ASSERT_TRUE(dealByEnter());
    ASSERT_EQ(pv().CardsDealt, 7);
    int folded = 0;
    for (int s : AllSeats()) folded += pv().Playing[s] && !pv().InHand[s];
    ASSERT_GT(folded, 0);
    const QImage afterHand = shot(QString("turn-up-hand-%1").arg(c.name));
    ASSERT_TRUE(press({"key", "alt+e"}));
    const QImage exposed = shot(QString("turn-up-exposed-%1").arg(c.name));

    const TCardDeck& deck = *windows().CardDeck;
    for (int s : AllSeats()) {
        if (!pv().Playing[s]) continue;
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(testing::Message() << "seat " << s << " card " << k);
            CardPaintBox* box = form().SeatCardBox(s, k);
            ASSERT_EQ(box->tag(), deck.CardBitmap(pv().SeatCards[s][k])) << "Expose hands";
            const QRect r = OnScreen(box);
            if (c.turnAllUp || pv().InHand[s]) {
                EXPECT_TRUE(SameCard(afterHand, exposed, r))
                    << "the hand did not end with the card Expose hands shows";
            } else {
                EXPECT_EQ(ColourShare(afterHand, r, kFeltGreen), 1.0)
                    << "a folded seat's card stayed on the table";
            }
        }
    }
    EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Play, TurnUpTest,
                         ::testing::Values(TurnUpCase{"MoneyTicked", 0, 1},
                                           TurnUpCase{"MoneyUnticked", 0, 0},
                                           TurnUpCase{"CreditTicked", 1, 1}),
                         [](const ::testing::TestParamInfo<TurnUpCase>& p) {
                             return std::string(p.param.name);
                         });

// ---- The hunted cards ------------------------------------------------------------

// Alt+H after a hand that ended on the flop hatches the turn and the river;
// Clear table (Table Rules by its keys), Expose hands and a window laid
// over the table and taken away all keep the hatch, until the next deal.
TEST_F(TableShowsTest, HuntedCardsStayHatchedUntilTheNextDeal) {
    answerBoxes();
    SetUpTable({.computers = true, .noDelays = true});
    windows().DealForm->hide();
    // Everybody calls before the flop; on the flop the first to act bets
    // and everybody else folds.
    int betIn = 0;
    program->table().DecisionSource = [&betIn](Table& t) {
        if (t.pv.Street < 2) return int{kDecideCall};
        if (betIn != t.pv.TotalHands) {
            betIn = t.pv.TotalHands;
            return int{kDecideRaise};
        }
        return int{kDecideDrop};
    };
    ASSERT_TRUE(dealByEnter());
    ASSERT_EQ(pv().CardsDealt, 5);
    ASSERT_TRUE(press({"key", "alt+h"}));
    CardPaintBox* hunted[] = {form().BoardCardBox(4), form().BoardCardBox(5)};
    QImage faces[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(hunted[i]->tag()) << "Alt+H hunted no rabbit";
        faces[i] = Hatched(*hunted[i]->tag());
    }
    const auto showsHatched = [&](const QString& name) {
        const QImage screen = shot(name);
        for (int i = 0; i < 2; ++i)
            if (SameShare(screen, OnScreen(hunted[i]), faces[i]) != 1.0) return false;
        return true;
    };
    EXPECT_TRUE(showsHatched("hunt-hunted"));

    ASSERT_TRUE(press({"key", "alt+t", "c"}));
    EXPECT_TRUE(showsHatched("hunt-clear-table")) << "Clear table";
    ASSERT_TRUE(press({"key", "alt+e"}));
    EXPECT_TRUE(showsHatched("hunt-exposed")) << "Expose hands";
    QWidget cover;
    cover.setWindowFlag(Qt::Tool);
    cover.setGeometry(OnScreen(hunted[0]).adjusted(-20, -20, 120, 20));
    cover.show();
    ASSERT_TRUE(WaitFor([&] { return cover.windowHandle()->isExposed(); }));
    cover.hide();
    EXPECT_TRUE(showsHatched("hunt-uncovered")) << "a window laid over the table";
    ASSERT_TRUE(press({"key", "alt+t", "c"}));
    EXPECT_TRUE(showsHatched("hunt-clear-table-again")) << "Clear table, again";

    // The next deal ends on the flop too: the turn and the river are gone,
    // and Clear table does not bring the hunted cards back.
    ASSERT_TRUE(dealByEnter());
    ASSERT_TRUE(press({"key", "alt+t", "c"}));
    const QImage screen = shot("hunt-next-deal");
    for (CardPaintBox* box : hunted) EXPECT_EQ(ColourShare(screen, OnScreen(box), kFeltGreen), 1.0);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
