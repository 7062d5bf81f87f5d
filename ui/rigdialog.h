#pragma once
// The rig dialog: whether and how the game is rigged, the dealer options
// that go with it, the fixed cards of every seat and of the board, and the
// card patterns of every seat and of the board. Every field is checked when
// the user leaves it and again on OK; OK with an invalid field stores
// nothing and keeps the dialog open. Cancel, Esc and the close box always
// close it, checking nothing.

#include <QTabWidget>
#include <array>
#include <string>
#include <vector>

#include "engine/cards.h"
#include "ui/settingsdialogs.h"

struct PokerVar;

class TDlgRigTheGame : public SettingsDialog {
    Q_OBJECT
public:
    // The dialog's own error codes, with their texts.
    enum : int {
        kNotACard = 32768,
        kCardUsed = 32769,
        kBadOrder = 32770,
        kTooManyCards = 32771,
        kBadSymbols = 32772,
    };

    TDlgRigTheGame(Table& t, QWidget* parent);

    // "#" seat " " the seat's name.
    static QString SeatLabel(const PokerVar& pv, int seat);
    // Rank and suit characters ("TH" for the ten of hearts); empty for a
    // card that is not rigged.
    static QString CardEntryText(const TCardRec& card);
    // The card a field's text stands for; an unrigged card for an empty or
    // invalid text.
    static TCardRec EntryTextToCard(const QString& text);
    // The error of a pattern text (blanks already removed) for a field of
    // maximum cards per token; 0 when it is valid.
    static int ValidateKinds(const std::string& text, int maximum);
    // Upper-cases a g j k l q t in a stored pattern.
    static void NormaliseKindsCase(std::string& pattern);

    QTabWidget* OvcNotebook1;
    QCheckBox* cbRiggedGame;
    QCheckBox* cbRiggedKindsOn;
    QCheckBox* cbRiggedSeed;    // hidden
    QLabel* Label1;             // hidden
    EntryField* numRiggedSeed;  // hidden
    QCheckBox* cbNewDeck;
    QCheckBox* cbStopTheBuck;
    EntryField* numNewDealer;
    EntryField* numStopBuck;
    SeatArray<QLabel*> rcLabel;
    SeatArray<std::array<EntryField*, 2>> HoleCardFields;  // P1C1 .. P10C2
    std::array<EntryField*, 5> BoardCardFields;            // BC1 .. BC5
    QLabel* rcBoardLabel;
    SeatArray<QLabel*> rkLabel;
    SeatArray<EntryField*> efKinds;
    EntryField* efKindsBoard;
    QLabel* rkBoardLabel;

protected:
    void FormShow() override;
    void OKBtnClick() override;
    std::vector<EntryField*> Fields() const override { return allFields_; }
    void FieldError(EntryField& field, int code) override;

private:
    void RiggedCardsValidation(EntryField& field, int& code);
    void efKinds1UserValidation(EntryField& field, int& code);
    // Shows the text of one of the dialog's own codes; false for another code.
    bool P1C1Error(int code);
    bool CardAlreadyUsed(const EntryField& field) const;
    // Lays the seat rows of both card pages out for the seat labels they
    // show: each label as wide as its name needs, whole.
    void PlaceSeatRows();

    // The 25 card fields in the record's order, then every field the
    // controller checks, in the form's order.
    std::vector<EntryField*> cardFields_;
    std::vector<EntryField*> allFields_;
    int designWidth_ = 0;
};
