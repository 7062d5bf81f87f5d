#include "ui/formbase.h"

#include <QKeyEvent>

#include "ui/help.h"

TableDialog::TableDialog(Table& table, const char* name, const QString& caption, int helpContext,
                         QWidget* parent)
    : QDialog(parent), t_(table), helpContext_(helpContext) {
    setObjectName(name);
    setWindowTitle(caption);
}

void TableDialog::ShowHelp() const {
    if (helpContext_ != 0) OpenHelp(helpContext_);
}

void TableDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && helpContext_ != 0) {
        ShowHelp();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
