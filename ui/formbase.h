#pragma once
// What every dialog and report window of the program shares: the table it
// works on and its help context, opened by F1.

#include <QDialog>

struct Table;

// Lets the window's Alt shortcuts of commands win over the accelerators of
// its menu bar (Alt+H over "&Help"), as shortcut keys do over menu
// accelerators on the desktop the program was designed for.
void PreferCommandShortcuts(QWidget* window);

class TableDialog : public QDialog {
    Q_OBJECT
public:
    // helpContext 0: the window has no help topic.
    TableDialog(Table& table, const char* name, const QString& caption, int helpContext,
                QWidget* parent);

    int helpContext() const { return helpContext_; }
    // Opens the help at this window's topic.
    void ShowHelp() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

    Table& t_;

private:
    int helpContext_;
};
