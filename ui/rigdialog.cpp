/*
 * Builds the three-page rig dialog, loads it from the table's rig record and dealer options,
 * checks the card and pattern fields as they are edited, and writes everything back to PokerVar on
 * OK. The constructor creates every widget, with the seat rows at the origin, and PlaceSeatRows
 * then lays them out. FormShow refills the fields and seat names and lays the rows out again,
 * because the label widths follow the names. All card fields share one validator, which also
 * refuses a card already typed in another card field, found through cardFields_; the pattern
 * fields share another validator. FieldError shows the dialog's own codes and passes every other
 * code to SettingsDialog.
 */
#include "ui/rigdialog.h"

#include <QFocusEvent>
#include <algorithm>

#include "engine/rigging.h"
#include "engine/table.h"
#include "reports/classes.h"
#include "ui/uitext.h"

namespace {

// Height of every label, check box and field row on all three pages.
constexpr int kRow = 21;
// The seat rows of the two pages: the labels' design widths, the gaps after
// them, the fields' widths, and the gaps between the two columns of seats.
constexpr int kCardsLabelWidth = 112, kCardsLabelGap = 4, kCardFieldWidth = 32, kCardFieldStep = 36,
              kCardsColumnGap = 10;
constexpr int kKindsLabelWidth = 92, kKindsLabelGap = 2, kKindsFieldWidth = 96, kKindsColumnGap = 8;
// Left edges of the two seat columns at the design size. The second column moves right only when
// the first column's rows need more room.
constexpr int kFirstColumn = 8, kSecondColumn = 206;
// The right edge of the wider page's seat rows at the design size.
constexpr int kDesignRowsRight =
    kSecondColumn + kKindsLabelWidth + kKindsLabelGap + kKindsFieldWidth;
// Tooltips of the card fields and of the pattern fields.
constexpr const char* kCardHint = "AKQJT98765432 HDCS";
constexpr const char* kKindsHint = "AKQJT98765432RrFfSsIiPp$~GLEe";

// Rank 2..14 of a rank character of a card field (either case); 0 otherwise.
int RankOfChar(QChar c) {
    // The rank is the character's position in RankChars plus 2. The character is upper-cased
    // first, so 't' and 'T' give the same rank. A character outside Latin-1 becomes 0 through
    // toLatin1 and so matches nothing.
    const char u = c.toUpper().toLatin1();
    for (int i = 0; RankChars[i] != '\0'; ++i)
        if (RankChars[i] == u) return i + 2;
    return 0;
}

// Suit 3..6 of a suit character (either case); 0 otherwise.
int SuitOfChar(QChar c) {
    // Same scheme as RankOfChar, but offset by 3, so suits run 3..6 as CardEntryText expects.
    const char u = c.toUpper().toLatin1();
    for (int i = 0; SuitChars[i] != '\0'; ++i)
        if (SuitChars[i] == u) return i + 3;
    return 0;
}

// Every label is one row high. The seat loop passes an empty name here and sets the real name
// afterwards.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, kRow);
    return l;
}

}  // namespace

TDlgRigTheGame::TDlgRigTheGame(Table& t, QWidget* parent)
    : SettingsDialog(t, "DlgRigTheGame", "Rig the Game", 170, QSize(427, 273), parent) {
    // Taken before PlaceSeatRows can widen the dialog, so every later layout measures its growth
    // against the designed size.
    designWidth_ = width();
    // The notebook takes the bevel's place.
    OvcNotebook1 = new QTabWidget(this);
    OvcNotebook1->setObjectName("OvcNotebook1");
    OvcNotebook1->setGeometry(Bevel->geometry());
    Bevel->hide();
    auto* rigging = new QWidget;
    auto* cards = new QWidget;
    auto* kinds = new QWidget;
    OvcNotebook1->addTab(rigging, "&Rigging on");
    OvcNotebook1->addTab(cards, "Rig the &Cards");
    OvcNotebook1->addTab(kinds, "Rig the &Kinds");

    auto box = [](QWidget* page, const char* name, const char* caption, const char* hint, int y) {
        auto* b = new QCheckBox(caption, page);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setGeometry(12, y, 180, kRow);
        return b;
    };
    auto seatNumber = [this](QWidget* page, const char* name, int y) {
        EntryField* f = NumberField(page, name, "99", 0, 10);
        f->setToolTip("Seat # 1-10");
        f->setGeometry(320, y, 34, kRow);
        return f;
    };
    cbRiggedGame = box(rigging, "cbRiggedGame", "Rigged game", "Turn rigging on or off", 12);
    cbRiggedKindsOn = box(rigging, "cbRiggedKindsOn", "Rigged kinds on",
                          "Use rigged kinds instead of rigged cards", 38);
    cbRiggedSeed =
        box(rigging, "cbRiggedSeed", "Rigged seed", "Rig the random number generator", 64);
    Label1 = AddLabel(rigging, "Label1", "Seed #", 200, 64, 50);
    // Accepts the full signed 32-bit range, which matches the int32 it is stored into on OK.
    numRiggedSeed =
        NumberField(rigging, "numRiggedSeed", "iiiiiiiiiii", -2147483648.0L, 2147483647.0L);
    numRiggedSeed->setToolTip("A number -2147483648 to 2147483647");
    numRiggedSeed->setGeometry(250, 64, 100, kRow);
    // The seed controls are built and then hidden. FormShow still loads numRiggedSeed and
    // OKBtnClick still stores it. FormShow always unchecks cbRiggedSeed, and OKBtnClick never
    // reads it.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cbRiggedSeed, Label1, numRiggedSeed})
        hidden->hide();
    cbNewDeck = box(rigging, "cbNewDeck", "New deck, new dealer",
                    "Get  new dealer if you get a new deck", 100);
    cbStopTheBuck =
        box(rigging, "cbStopTheBuck", "Stop the buck", "Keep the same dealer every hand", 126);
    AddLabel(rigging, "Label2", "New dealer #", 200, 100, 116);
    numNewDealer = seatNumber(rigging, "numNewDealer", 100);
    AddLabel(rigging, "Label3", "Permanent buck #", 200, 126, 116);
    numStopBuck = seatNumber(rigging, "numStopBuck", 126);

    auto cardField = [this](QWidget* page, const QString& name, int x, int y) {
        auto* f = new EntryField(page);
        f->setObjectName(name);
        f->setTextPicture("33");
        f->setToolTip(kCardHint);
        f->setGeometry(x, y, 32, kRow);
        // Each card field checks itself through RiggedCardsValidation, which needs the dialog so
        // it can reach the other card fields.
        f->userValidation = [this](EntryField& field, int& code) {
            RiggedCardsValidation(field, code);
        };
        return f;
    };
    auto kindsField = [this](QWidget* page, const QString& name, int x, int y, int w) {
        auto* f = new EntryField(page);
        f->setObjectName(name);
        f->setTextPicture(QString(125, '4'));
        f->setToolTip(kKindsHint);
        f->setGeometry(x, y, w, kRow);
        // All pattern fields share efKinds1UserValidation, which tells the board field from the
        // seat fields by its address.
        f->userValidation = [this](EntryField& field, int& code) {
            efKinds1UserValidation(field, code);
        };
        return f;
    };
    for (int s : AllSeats()) {
        const QString n = QString::number(s);
        // Seat labels and fields are created at the origin. PlaceSeatRows places them here and
        // again on each show.
        rcLabel[s] = AddLabel(cards, "", QString(), 0, 0, kCardsLabelWidth);
        rcLabel[s]->setObjectName("rcLabel" + n);
        for (int c = 0; c < 2; ++c) {
            HoleCardFields[s][static_cast<std::size_t>(c)] =
                cardField(cards, "P" + n + "C" + QString::number(c + 1), 0, 0);
            // Fields are pushed in seat and card order, and the board fields are added after the
            // loop. cardFields_ therefore holds every card field that the duplicate check compares
            // against.
            cardFields_.push_back(HoleCardFields[s][static_cast<std::size_t>(c)]);
        }
        rkLabel[s] = AddLabel(kinds, "", QString(), 0, 0, kKindsLabelWidth);
        rkLabel[s]->setObjectName("rkLabel" + n);
        efKinds[s] = kindsField(kinds, "efKinds" + n, 0, 0, kKindsFieldWidth);
    }
    // The labels are still empty at this point, so each takes its design width and the dialog does
    // not grow.
    PlaceSeatRows();
    rcBoardLabel = AddLabel(cards, "rcBoardLabel", "Board cards #1-5:", 8, 146, 112);
    for (int i = 0; i < 5; ++i) {
        BoardCardFields[static_cast<std::size_t>(i)] =
            cardField(cards, "BC" + QString::number(i + 1), 124 + i * 36, 146);
        cardFields_.push_back(BoardCardFields[static_cast<std::size_t>(i)]);
    }
    rkBoardLabel = AddLabel(kinds, "rkBoardLabel", "Board cards", 8, 146, 92);
    efKindsBoard = kindsField(kinds, "efKindsBoard", 102, 146, 288);

    // Fields returns this list as it stands, so this order is the order in which the fields are
    // handed over for checking.
    allFields_ = {numRiggedSeed, numNewDealer, numStopBuck};
    allFields_.insert(allFields_.end(), cardFields_.begin(), cardFields_.end());
    for (int s : AllSeats()) allFields_.push_back(efKinds[s]);
    allFields_.push_back(efKindsBoard);
}

void TDlgRigTheGame::PlaceSeatRows() {
    // Each page uses one width for all its labels: the widest seat name plus 2 pixels, never below
    // the design width. This keeps the fields of a page lined up.
    auto labelWidth = [](const SeatArray<QLabel*>& labels, int design) {
        int w = design;
        for (int s : AllSeats())
            w = std::max(w, labels[s]->fontMetrics().horizontalAdvance(labels[s]->text()) + 2);
        return w;
    };
    const int cardsLabel = labelWidth(rcLabel, kCardsLabelWidth);
    const int kindsLabel = labelWidth(rkLabel, kKindsLabelWidth);
    const int cardsColumn = cardsLabel + kCardsLabelGap + kCardFieldStep + kCardFieldWidth;
    const int kindsColumn = kindsLabel + kKindsLabelGap + kKindsFieldWidth;
    // With design-width labels, a cards row needs 112+4+36+32 = 184 and a kinds row needs 92+2+96
    // = 190. Both second columns then stay at 206, because 8+184+10 = 202 and 8+190+8 = 206 do not
    // exceed it.
    const int cardsSecond = std::max(kSecondColumn, kFirstColumn + cardsColumn + kCardsColumnGap);
    const int kindsSecond = std::max(kSecondColumn, kFirstColumn + kindsColumn + kKindsColumnGap);
    for (int s : AllSeats()) {
        // Seats 1-5 take rows 0-4 of the first column, and later seats take the same rows of the
        // second column, 26 pixels apart. Seat 7 gives y = 10 + 1*26 = 36.
        const int y = 10 + ((s - 1) % 5) * 26;
        const int cx = s <= 5 ? kFirstColumn : cardsSecond;
        rcLabel[s]->setGeometry(cx, y, cardsLabel, kRow);
        for (std::size_t c = 0; c < 2; ++c)
            HoleCardFields[s][c]->setGeometry(
                cx + cardsLabel + kCardsLabelGap + static_cast<int>(c) * kCardFieldStep, y,
                kCardFieldWidth, kRow);
        const int kx = s <= 5 ? kFirstColumn : kindsSecond;
        rkLabel[s]->setGeometry(kx, y, kindsLabel, kRow);
        efKinds[s]->setGeometry(kx + kindsLabel + kKindsLabelGap, y, kKindsFieldWidth, kRow);
    }
    // The dialog widens by what the rows need beyond the design, the buttons
    // keeping their places at its right edge.
    const int right = std::max(cardsSecond + cardsColumn, kindsSecond + kindsColumn);
    // grow is what the rows need beyond the design, less what the dialog has already grown, so a
    // repeat call with the same names gives 0. Example: a kinds label of 120 makes kindsSecond 234
    // and right 452, which is 56 beyond 396, so the first call widens by 56. Shorter names on a
    // later show give a negative grow.
    const int grow = std::max(0, right - kDesignRowsRight) - (width() - designWidth_);
    if (grow == 0) return;
    WidenClient(grow);
    // The notebook grows by the same amount as the client.
    OvcNotebook1->resize(OvcNotebook1->width() + grow, OvcNotebook1->height());
}

QString TDlgRigTheGame::SeatLabel(const PokerVar& pv, int seat) {
    return "#" + QString::number(seat) + " " + UiText(pv.PlayerName[seat].str());
}

QString TDlgRigTheGame::CardEntryText(const TCardRec& card) {
    QString text;
    // Rank and suit are each written only when in range, so a record with neither gives the empty
    // text of an unrigged card.
    if (card.Rank >= 2 && card.Rank <= 14) text += QChar(RankChars[card.Rank - 2]);
    if (card.Suit >= 3 && card.Suit <= 6) text += QChar(SuitChars[card.Suit - 3]);
    return text;
}

TCardRec TDlgRigTheGame::EntryTextToCard(const QString& text) {
    // Characters past the second are ignored. A default TCardRec stands for an unrigged card.
    // Lower case maps to the same card, so 'th' reads like 'TH'.
    if (text.size() < 2) return {};
    const int rank = RankOfChar(text[0]), suit = SuitOfChar(text[1]);
    if (rank == 0 || suit == 0) return {};
    return MakeCard(rank, suit);
}

int TDlgRigTheGame::ValidateKinds(const std::string& text, int maximum) {
    // Walks the text one token at a time. Blanks and commas separate tokens, and each token is the
    // longest leading run of KindSymbols characters, judged by ValidatePatternText against
    // maximum. An empty or separator-only text is valid. A character that is neither a separator
    // nor a symbol yields an empty run and kBadSymbols. The first failing token decides the code:
    // order and count errors map to the dialog's codes, and anything else maps to kBadSymbols.
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        if (i >= text.size()) return 0;
        std::string run = LeadingRun(std::string_view(text).substr(i), KindSymbols());
        if (run.empty()) return kBadSymbols;
        i += run.size();
        std::uint8_t error = 0;
        if (!ValidatePatternText(run, maximum, error))
            return error == kBadOrderCode       ? kBadOrder
                   : error == kTooManyCardsCode ? kTooManyCards
                                                : kBadSymbols;
    }
}

void TDlgRigTheGame::NormaliseKindsCase(std::string& pattern) {
    // Only these seven letters are raised to upper case. Every other character, other lower-case
    // letters included, is stored as typed.
    for (char& c : pattern) {
        if (c == 'a' || c == 'g' || c == 'j' || c == 'k' || c == 'l' || c == 'q' || c == 't')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

// Loads every control from the table state.
void TDlgRigTheGame::FormShow() {
    const PokerVar& pv = t_.pv;
    cbRiggedGame->setChecked(pv.RiggedGame != 0);
    cbRiggedKindsOn->setChecked(pv.RiggedKindsOn != 0);
    cbNewDeck->setChecked(pv.NewDeckNewDealer != 0);
    cbStopTheBuck->setChecked(pv.StopTheBuck != 0);
    cbRiggedSeed->setChecked(false);
    numRiggedSeed->setValue(pv.RiggedSeedNumber);
    numNewDealer->setValue(pv.NewDealerSeat);
    numStopBuck->setValue(pv.PermanentBuck);
    const TRigRecord& rig = pv.RigRecord;
    for (int s : AllSeats()) {
        rcLabel[s]->setText(SeatLabel(pv, s));
        for (int c = 1; c <= 2; ++c)
            HoleCardFields[s][static_cast<std::size_t>(c - 1)]->setText(
                CardEntryText(rig.RiggedHole[s][c]));
        rkLabel[s]->setText(SeatLabel(pv, s));
        efKinds[s]->setText(UiText(rig.Kinds[s].str()));
    }
    for (int i = 1; i <= 5; ++i)
        BoardCardFields[static_cast<std::size_t>(i - 1)]->setText(
            CardEntryText(rig.RiggedBoard[i]));
    efKindsBoard->setText(UiText(rig.Kinds[kBoardKinds].str()));
    // Runs after the names are set, because the label widths, and so the dialog's width, follow
    // the names.
    PlaceSeatRows();
}

void TDlgRigTheGame::RiggedCardsValidation(EntryField& field, int& code) {
    // Runs only after the field's own check has passed. An empty text is an unrigged card and is
    // accepted; returning before the duplicate check also keeps blank fields from matching each
    // other.
    if (code != EntryField::kNoError) return;
    const QString text = field.text();
    if (text.isEmpty()) return;
    // The text must be exactly two characters, rank then suit, in either case. 'Th' passes, while
    // 'T' and 'HT' give kNotACard.
    if (text.size() != 2 || RankOfChar(text[0]) == 0 || SuitOfChar(text[1]) == 0) {
        code = kNotACard;
        return;
    }
    if (CardAlreadyUsed(field)) code = kCardUsed;
}

bool TDlgRigTheGame::CardAlreadyUsed(const EntryField& field) const {
    // Compares raw texts, so only an identical entry in another card field counts as a duplicate.
    for (const EntryField* other : cardFields_)
        if (other != &field && other->text() == field.text()) return true;
    return false;
}

void TDlgRigTheGame::efKinds1UserValidation(EntryField& field, int& code) {
    if (code != EntryField::kNoError) return;
    // Blanks are removed only for the check; the text stored on OK keeps them.
    std::string text = TableText(field.text());
    RemoveBlanks(text);
    // The board pattern is checked with up to 5 cards per token, a seat's pattern with up to 2.
    code = ValidateKinds(text, &field == efKindsBoard ? 5 : 2);
}

bool TDlgRigTheGame::P1C1Error(int code) {
    const char* text = nullptr;
    switch (code) {
        case kNotACard: text = "Not a valid card entry."; break;
        case kCardUsed: text = "Card already used."; break;
        case kBadOrder: text = BadOrderText; break;
        case kTooManyCards: text = TooManyCardsText; break;
        case kBadSymbols: text = "Bad symbols in entry"; break;
        default: return false;
    }
    t_.ui.messages->ShowError(text);
    return true;
}

void TDlgRigTheGame::FieldError(EntryField& field, int code) {
    // A seat number out of range has no text of the dialog's own.
    if (!P1C1Error(code)) SettingsDialog::FieldError(field, code);
}

void TDlgRigTheGame::OKBtnClick() {
    PokerVar& pv = t_.pv;
    // Every value is written straight into PokerVar. Empty card texts become unrigged cards
    // through EntryTextToCard.
    pv.RiggedGame = cbRiggedGame->isChecked();
    pv.RiggedKindsOn = cbRiggedKindsOn->isChecked();
    pv.NewDeckNewDealer = cbNewDeck->isChecked();
    pv.StopTheBuck = cbStopTheBuck->isChecked();
    pv.RiggedSeedNumber = FieldValue<std::int32_t>(*numRiggedSeed);
    pv.NewDealerSeat = FieldValue<std::uint8_t>(*numNewDealer);
    pv.PermanentBuck = FieldValue<std::uint8_t>(*numStopBuck);
    TRigRecord& rig = pv.RigRecord;
    for (int s : AllSeats())
        for (int c = 1; c <= 2; ++c)
            rig.RiggedHole[s][c] =
                EntryTextToCard(HoleCardFields[s][static_cast<std::size_t>(c - 1)]->text());
    for (int i = 1; i <= 5; ++i)
        rig.RiggedBoard[i] =
            EntryTextToCard(BoardCardFields[static_cast<std::size_t>(i - 1)]->text());
    // Index kBoardKinds of the record holds the board pattern. Indexes 1 up to kBoardKinds-1 hold
    // the seats' patterns, read from efKinds by seat number.
    for (int k = 1; k <= kBoardKinds; ++k) {
        const EntryField* f = k == kBoardKinds ? efKindsBoard : efKinds[k];
        // The text is cut to the record's capacity first, and only then is its case normalised.
        std::string pattern = TableText(f->text()).substr(0, TRigPattern::capacity());
        NormaliseKindsCase(pattern);
        rig.Kinds[k] = pattern;
    }
}
