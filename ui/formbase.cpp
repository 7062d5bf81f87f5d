#include "ui/formbase.h"

#include <QAction>
#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QTabWidget>
#include <optional>

#include "engine/table.h"
#include "ui/entryfield.h"
#include "ui/help.h"

namespace {

// Runs the menu command whose shortcut an Alt key is, for keys pressed in
// window, from the commands of owner (the window itself, or the window whose
// menus a small window such as the Deal window stands in for).
class CommandShortcuts : public QObject {
public:
    CommandShortcuts(QWidget* window, QWidget* owner)
        : QObject(window), window_(window), owner_(owner) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        // The window's widgets; its platform window sees each key first.
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target->window() != window_) return false;
        if (e->type() == QEvent::KeyPress) {
            // The key of a command just run reaches no widget: a menu bar
            // left with the focus would open the menu of its letter.
            const bool ran = ran_ && *ran_ == key->keyCombination();
            ran_.reset();
            if (ran) key->accept();
            return ran;
        }
        if (key->modifiers() != Qt::AltModifier) return false;
        const QKeySequence pressed(key->keyCombination());
        for (QAction* a : owner_->findChildren<QAction*>()) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
                // A menu bar that the Alt key alone has put in keyboard mode
                // would take the key as well and open the menu of that letter:
                // one key runs one command.
                if (auto* bar = qobject_cast<QMenuBar*>(target)) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(bar, &escape);
                }
                // Run once the key has been handled, as a menu command is.
                QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
                ran_ = key->keyCombination();
                key->accept();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* window_;
    QWidget* owner_;
    // The key whose command was run, until its key press has been delivered.
    std::optional<QKeyCombination> ran_;
};

}  // namespace

void PreferCommandShortcuts(QWidget* window) { new CommandShortcuts(window, window); }

void ShareCommandShortcuts(QWidget* owner, QWidget* window) { new CommandShortcuts(window, owner); }

TableDialog::TableDialog(Table& table, const char* name, const QString& caption, int helpContext,
                         QWidget* parent)
    : QDialog(parent), t_(table), helpContext_(helpContext) {
    setObjectName(name);
    setWindowTitle(caption);
}

void TableDialog::ShowHelp() {
    if (helpContext_ != 0) OpenHelp(helpContext_, this);
}

void TableDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && helpContext_ != 0) {
        ShowHelp();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TableDialog::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) underneath_ = QApplication::activeWindow();
    QDialog::showEvent(e);
}

void TableDialog::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (e->spontaneous()) return;
    // Closed from within, the window manager hands the keyboard on as
    // usual, and another window that has it (the help) keeps it.
    const QWidget* active = QApplication::activeWindow();
    if (active == this || (active && active->isVisible())) return;
    // Closed just after the box above it, it may be the very window a window
    // manager hands the keyboard to on the box's way out, and so to no window
    // at all: the keys typed next would be lost until a click.
    QWidget* next = underneath_ && underneath_->isVisible() && underneath_ != this
                        ? underneath_.data()
                        : (parentWidget() ? parentWidget()->window() : nullptr);
    if (next && next->isVisible()) next->activateWindow();
}

void TableDialog::FieldError(EntryField& field, int code) {
    if ((code == EntryField::kRangeError || code == EntryField::kInvalidEntry) &&
        field.isNumber() && t_.ui.messages)
        t_.ui.messages->ShowError(field.RangeMessage().toStdString());
}

std::vector<EntryField*> TableDialog::EntryFields() const {
    const QList<EntryField*> all = findChildren<EntryField*>();
    return {all.begin(), all.end()};
}

void TableDialog::WatchFields(const std::vector<EntryField*>& fields) {
    for (EntryField* f : fields)
        connect(f, &EntryField::error, this, [this, f](int code) { FieldError(*f, code); });
}

bool TableDialog::CheckFields(const std::vector<EntryField*>& fields) {
    for (EntryField* f : fields) {
        if (f->Validate() == EntryField::kNoError) continue;
        for (QWidget* w = f->parentWidget(); w && w != this; w = w->parentWidget()) {
            auto* notebook = qobject_cast<QTabWidget*>(w);
            if (!notebook) continue;
            for (int i = 0; i < notebook->count(); ++i)
                if (notebook->widget(i)->isAncestorOf(f)) notebook->setCurrentIndex(i);
        }
        // The field the user was in is not checked again on its way out.
        const QSignalBlocker quiet(qobject_cast<EntryField*>(QApplication::focusWidget()));
        f->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
