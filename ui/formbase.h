#pragma once
// What every dialog and report window of the program shares: the table it
// works on and its help context, opened by F1.

#include <QDialog>
#include <QPointer>
#include <vector>

struct Table;
class EntryField;

// Lets the window's Alt shortcuts of commands win over the accelerators of
// its menu bar (Alt+H over "&Help"), as shortcut keys do over menu
// accelerators on the desktop the program was designed for.
void PreferCommandShortcuts(QWidget* window);
// The same for keys pressed in window, a small window that floats over
// owner: its Alt shortcuts run owner's commands, as they would in owner.
void ShareCommandShortcuts(QWidget* owner, QWidget* window);

class TableDialog : public QDialog {
    Q_OBJECT
public:
    // helpContext 0: the window has no help topic.
    TableDialog(Table& table, const char* name, const QString& caption, int helpContext,
                QWidget* parent);

    int helpContext() const { return helpContext_; }
    // Opens the help at this window's topic.
    void ShowHelp();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Notes the window that has the keyboard as this one opens.
    void showEvent(QShowEvent* e) override;
    // When this window closes just after a box above it, the window
    // underneath takes the keyboard at once: the one that had it when this
    // window opened, while it is still shown, else the window this one
    // belongs to.
    void hideEvent(QHideEvent* e) override;

    // Shows what Validate found in a field of this window: the field's
    // range message for a number it refuses. A window may show texts of
    // its own for its own codes.
    virtual void FieldError(EntryField& field, int code);
    // Every entry field of the window, in the order they were made.
    std::vector<EntryField*> EntryFields() const;
    // Shows the fields' errors through FieldError, whenever they are checked
    // (on leaving a field, and by CheckFields).
    void WatchFields(const std::vector<EntryField*>& fields);
    // Checks the fields in turn; the first that fails has shown its error,
    // is brought into sight (its page of a notebook) and takes the focus.
    // True when every field passed.
    bool CheckFields(const std::vector<EntryField*>& fields);

    Table& t_;

private:
    int helpContext_;
    QPointer<QWidget> underneath_;
};
