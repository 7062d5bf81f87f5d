#include "ui/help.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/windowplace.h"

namespace {

constexpr int kContextRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;  // -1: the topic itself
// The contents' width as the window first opens; the user may move the
// splitter.
constexpr int kContentsWidth = 240;
constexpr int kMargin = 6;

QString readHelpText() {
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/" + kHelpFileName;
    for (const QString& path : {besideProgram, QString(":/help/") + kHelpFileName}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString::fromUtf8(f.readAll());
    }
    return {};
}

// A topic as the window shows it: its document, made once, and where each
// of its entries starts in it.
struct ShownTopic {
    QTextDocument* document = nullptr;
    std::vector<int> entryPositions;
};

QPushButton* button(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    // Enter belongs to the field or the tree it is typed in, never to a
    // button; a click leaves the keys where they were.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setToolTip(tip);
    return b;
}

// The help window: the contents at the left, the topic at the right, Back,
// Forward and Find above them.
class HelpWindow : public QDialog {
public:
    HelpWindow() {
        setObjectName("HelpWindow");
        setWindowTitle(HelpWindowTitle({}));
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        setSizeGripEnabled(true);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        auto* bar = new QHBoxLayout;
        back_ = button("Back", "Back (Alt+Left)", this);
        back_->setObjectName("HelpBack");
        back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        forward_ = button("Forward", "Forward (Alt+Right)", this);
        forward_->setObjectName("HelpForward");
        forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
        findField_ = new QLineEdit(this);
        findField_->setObjectName("HelpFind");
        findField_->setClearButtonEnabled(true);
        findField_->setToolTip("Find in every topic (Ctrl+F); Enter or F3 finds the next");
        auto* findLabel = new QLabel("&Find:", this);
        findLabel->setBuddy(findField_);
        auto* next = button("Next", "Next match (Enter, F3)", this);
        next->setObjectName("HelpNext");
        auto* previous = button("Previous", "Previous match (Shift+F3)", this);
        previous->setObjectName("HelpPrevious");
        findStatus_ = new QLabel(this);
        findStatus_->setObjectName("HelpFindStatus");
        bar->addWidget(back_);
        bar->addWidget(forward_);
        bar->addSpacing(16);
        bar->addWidget(findLabel);
        bar->addWidget(findField_, 1);
        bar->addWidget(next);
        bar->addWidget(previous);
        bar->addWidget(findStatus_, 1);
        layout->addLayout(bar);

        splitter_ = new QSplitter(this);
        tree_ = new QTreeWidget(splitter_);
        tree_->setObjectName("HelpContents");
        tree_->setHeaderHidden(true);
        tree_->setColumnCount(1);
        text_ = new QTextBrowser(splitter_);
        text_->setObjectName("HelpText");
        text_->setOpenLinks(false);
        splitter_->addWidget(tree_);
        splitter_->addWidget(text_);
        splitter_->setStretchFactor(0, 0);
        splitter_->setStretchFactor(1, 1);
        splitter_->setChildrenCollapsible(false);
        layout->addWidget(splitter_, 1);
        buildContents();

        connect(tree_, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* item) { choose(item); });
        connect(tree_, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* item) { choose(item); });
        connect(tree_, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { choose(item); });
        connect(text_, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& url) { followLink(url); });
        connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
        connect(forward_, &QPushButton::clicked, this, [this] { goForward(); });
        connect(next, &QPushButton::clicked, this, [this] { find(true); });
        connect(previous, &QPushButton::clicked, this, [this] { find(false); });
        connect(findField_, &QLineEdit::returnPressed, this, [this] { find(true); });
        connect(findField_, &QLineEdit::textChanged, this, [this] {
            match_.reset();
            findStatus_->clear();
        });
        findField_->installEventFilter(this);

        const auto shortcut = [this](QKeySequence keys, auto slot) {
            connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
        };
        shortcut(QKeySequence::Find, [this] {
            findField_->setFocus(Qt::ShortcutFocusReason);
            findField_->selectAll();
        });
        shortcut(QKeySequence(Qt::Key_F3), [this] { find(true); });
        shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { find(false); });
        shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { goBack(); });
        shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { goForward(); });
        updateButtons();
    }

    void openAt(int context, QWidget* from) {
        bringInFront(from);
        const HelpTopics& topics = ProgramHelpTopics();
        if (topics.empty()) {
            text_->setPlainText("The help file " + QString(kHelpFileName) + " was not found.");
            return;
        }
        if (!topics.count(context)) context = topics.begin()->first;
        navigate({context, 0});
        text_->setFocus(Qt::OtherFocusReason);
    }

    void openContents(QWidget* from) {
        openAt(shown_ ? shown_ : 1, from);
        tree_->setFocus(Qt::OtherFocusReason);
    }

    int shownContext() const { return isVisible() ? shown_ : 0; }

protected:
    void moveEvent(QMoveEvent* e) override {
        QDialog::moveEvent(e);
        keepPlace();
    }

    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        keepPlace();
    }

    void hideEvent(QHideEvent* e) override {
        QDialog::hideEvent(e);
        // The keys go back to the window that asked for the help.
        if (asking_ && asking_->isVisible()) asking_->activateWindow();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Esc leaves the find field; a second Esc closes the window.
        if (watched == findField_ && e->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            text_->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QDialog::eventFilter(watched, e);
    }

private:
    void buildContents() {
        for (const auto& [context, topic] : ProgramHelpTopics()) {
            order_.push_back(context);
            auto* item = new QTreeWidgetItem(tree_, {topic.title});
            item->setData(0, kContextRole, context);
            item->setData(0, kEntryRole, -1);
            std::vector<QTreeWidgetItem*>& entries = entryItems_[context];
            // The items an entry of each depth may hang under: the topic,
            // then the last entry of each depth.
            std::vector<QTreeWidgetItem*> parents{item};
            for (std::size_t i = 0; i < topic.entries.size(); ++i) {
                const HelpEntry& entry = topic.entries[i];
                parents.resize(std::clamp<std::size_t>(entry.depth, 1, parents.size()));
                auto* child = new QTreeWidgetItem(parents.back(), {entry.title});
                child->setData(0, kContextRole, context);
                child->setData(0, kEntryRole, static_cast<int>(i));
                child->setToolTip(0, entry.title);
                entries.push_back(child);
                parents.push_back(child);
            }
        }
    }

    ShownTopic& shownTopic(int context) {
        const auto it = shownTopics_.find(context);
        if (it != shownTopics_.end()) return it->second;
        ShownTopic& s = shownTopics_[context];
        // Made away from the view: a document that a view lays out as it
        // grows takes seconds for a topic with many tables.
        s.document = new QTextDocument(this);
        s.document->setDefaultFont(text_->font());
        s.document->setMarkdown(ShownTopicMarkdown(ProgramHelpTopics(), context));
        const std::vector<HelpEntry>& entries = ProgramHelpTopics().at(context).entries;
        int found = 0;
        QTextBlock from = s.document->begin();
        for (const HelpEntry& entry : entries) {
            for (QTextBlock b = from; b.isValid(); b = b.next())
                if (StartsEntry(entry, b.text(), b.blockFormat().headingLevel())) {
                    found = b.position();
                    from = b.next();
                    break;
                }
            s.entryPositions.push_back(found);
        }
        return s;
    }

    // The topics' texts as shown, in the order of the contents.
    const std::vector<QString>& findTexts() {
        if (findTexts_.empty())
            for (int context : order_)
                findTexts_.push_back(shownTopic(context).document->toPlainText());
        return findTexts_;
    }

    std::size_t topicIndex(int context) const {
        return static_cast<std::size_t>(std::find(order_.begin(), order_.end(), context) -
                                        order_.begin());
    }

    // The pixels the widest table of figures needs, shown whole: the tables
    // of the topics whose tables have captions. Tables of prose elsewhere
    // wrap their sentences as paragraphs do.
    int widestTable() {
        int widest = 0;
        for (const auto& [context, topic] : ProgramHelpTopics()) {
            if (std::none_of(topic.entries.begin(), topic.entries.end(),
                             [](const HelpEntry& e) { return e.kind == HelpEntry::Kind::Table; }))
                continue;
            QTextDocument* doc = shownTopic(context).document;
            // Laid out on a page wide enough for every table at its own width.
            std::unique_ptr<QTextDocument> measured(doc->clone());
            measured->setDefaultFont(doc->defaultFont());
            measured->setTextWidth(100000);
            for (QTextFrame* f : measured->rootFrame()->childFrames())
                if (qobject_cast<QTextTable*>(f))
                    widest = std::max(
                        widest, static_cast<int>(std::ceil(
                                    measured->documentLayout()->frameBoundingRect(f).width())));
        }
        return widest;
    }

    QSize firstSize() {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize available = s->availableGeometry().size().shrunkBy(FrameMargins(this));
        const int contents = kContentsWidth + splitter_->handleWidth() + 2 * kMargin;
        const int text =
            widestTable() + 2 * static_cast<int>(std::ceil(text_->document()->documentMargin())) +
            style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * text_->frameWidth() + 4;
        return HelpWindowSize(available, contents, text);
    }

    // In front of the window asking, and not blocked by it when it is
    // modal. The help is a window of its own, as a reader expects: a click
    // on another window brings that one in front of it, F1 brings it back.
    void bringInFront(QWidget* from) {
        QWidget* asking = from ? from->window() : nullptr;
        if (!asking) asking = QApplication::activeModalWidget();
        if (!asking) asking = QApplication::activeWindow();
        if (asking == this) asking = asking_;
        asking_ = asking;
        create();
        // Owned by the window asking, a modal one leaves it the keys and the
        // mouse; being of the normal kind, it is not held above its owner.
        windowHandle()->setTransientParent(asking ? asking->windowHandle() : nullptr);
        if (!isVisible()) {
            if (kept_.isValid()) {
                resize(kept_.size());
                PlaceFrame(this, kept_.topLeft());
            } else {
                const QSize size = firstSize();
                resize(size);
                splitter_->setSizes({kContentsWidth, size.width()});
                CentreOnScreen(this);
            }
            show();
        }
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }

    // The place and size the user gives the window, for its next showing.
    void keepPlace() {
        if (!isVisible() || !windowHandle() || !windowHandle()->isExposed()) return;
        kept_ = QRect(FramePosition(this), size());
    }

    void choose(QTreeWidgetItem* item) {
        if (!item || syncing_) return;
        const int context = item->data(0, kContextRole).toInt();
        const int entry = item->data(0, kEntryRole).toInt();
        const ShownTopic& s = shownTopic(context);
        navigate({context, entry < 0 ? 0 : s.entryPositions[static_cast<std::size_t>(entry)]});
    }

    void followLink(const QUrl& url) {
        const std::optional<HelpTarget> target = ParseHelpLinkAddress(url.toString());
        const HelpTopics& topics = ProgramHelpTopics();
        if (!target || !topics.count(target->context)) return;
        int position = 0;
        if (const auto entry = NamedEntry(topics.at(target->context), target->entry))
            position = shownTopic(target->context).entryPositions[*entry];
        navigate({target->context, position});
    }

    // Where the reader is: the place last shown while the view has not
    // moved, else the text at the top of the view.
    HelpPlace currentPlace() const {
        if (text_->verticalScrollBar()->value() == shownScroll_) return shownPlace_;
        return {shown_, topLine()};
    }

    // Where the first line that shows at the view's top starts: a line of
    // a paragraph, or of a table's cell.
    int topLine() const {
        QAbstractTextDocumentLayout* layout = text_->document()->documentLayout();
        const int top = text_->verticalScrollBar()->value();
        const QTextCursor near = text_->cursorForPosition(QPoint(0, 0));
        for (QTextBlock b = near.block(); b.isValid(); b = b.next()) {
            const QRectF r = layout->blockBoundingRect(b);
            if (r.bottom() <= top) continue;
            const QTextLayout* lines = b.layout();
            for (int i = 0; i < lines->lineCount(); ++i)
                if (r.top() + lines->lineAt(i).rect().bottom() > top)
                    return b.position() + lines->lineAt(i).textStart();
            return b.position();
        }
        return near.position();
    }

    void navigate(const HelpPlace& place) {
        history_.Visit(shown_ ? currentPlace() : place, place);
        showPlace(place);
    }

    void goBack() {
        if (const auto place = history_.Back(currentPlace())) showPlace(*place);
    }

    void goForward() {
        if (const auto place = history_.Forward(currentPlace())) showPlace(*place);
    }

    void showPlace(const HelpPlace& place) {
        QTextDocument* doc = shownTopic(place.context).document;
        if (text_->document() != doc) text_->setDocument(doc);
        text_->setExtraSelections({});
        match_.reset();
        shown_ = place.context;
        setWindowTitle(HelpWindowTitle(ProgramHelpTopics().at(shown_).title));
        showInContents(place.position);
        scrollTo(place.position, 0);
        shownPlace_ = place;
        shownScroll_ = text_->verticalScrollBar()->value();
        updateButtons();
    }

    // Makes the contents' current entry the one that position of the topic
    // shown lies in.
    void showInContents(int position) {
        const ShownTopic& s = shownTopic(shown_);
        int entry = -1;
        for (std::size_t i = 0; i < s.entryPositions.size(); ++i)
            if (s.entryPositions[i] <= position) entry = static_cast<int>(i);
        QTreeWidgetItem* item = entry < 0
                                    ? tree_->topLevelItem(static_cast<int>(topicIndex(shown_)))
                                    : entryItems_[shown_][static_cast<std::size_t>(entry)];
        syncing_ = true;
        tree_->setCurrentItem(item);
        tree_->scrollToItem(item);
        syncing_ = false;
    }

    // Scrolls the view so that the line holding position stands fromTop
    // pixels below the view's top.
    void scrollTo(int position, int fromTop) {
        QTextDocument* doc = text_->document();
        // Laid out to its end at once, so that the view may scroll to any
        // place; the view's scroll bar learns the whole height.
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
        const QTextBlock block = doc->findBlock(position);
        qreal y = layout->blockBoundingRect(block).top();
        // The line that starts at or before position: a position where a
        // line wraps starts the next line.
        qreal lineY = 0;
        if (const QTextLayout* lines = block.layout())
            for (int i = 0; i < lines->lineCount(); ++i)
                if (lines->lineAt(i).textStart() <= position - block.position())
                    lineY = lines->lineAt(i).y();
        y += lineY;
        text_->verticalScrollBar()->setValue(static_cast<int>(std::lround(y)) - fromTop);
    }

    void find(bool forward) {
        const QString query = findField_->text();
        if (query.isEmpty() || !shown_) {
            findStatus_->clear();
            return;
        }
        const std::vector<QString>& texts = findTexts();
        HelpMatch from{topicIndex(shown_), currentPlace().position};
        if (match_) from = {match_->topic, match_->position + (forward ? 1 : 0)};
        const std::optional<HelpMatch> found = FindInTopics(texts, query, from, forward);
        if (!found) {
            findStatus_->setText("Not found");
            text_->setExtraSelections({});
            match_.reset();
            return;
        }
        findStatus_->clear();
        const int context = order_[found->topic];
        if (context != shown_) navigate({context, found->position});
        showInContents(found->position);
        match_ = *found;
        QTextCursor c(text_->document());
        c.setPosition(found->position);
        c.setPosition(found->position + static_cast<int>(query.size()), QTextCursor::KeepAnchor);
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = c;
        highlight.format.setBackground(QColor(255, 225, 0));
        highlight.format.setForeground(Qt::black);
        text_->setExtraSelections({highlight});
        const QRect r = text_->cursorRect(c);
        if (r.top() < 0 || r.bottom() > text_->viewport()->height())
            scrollTo(found->position, text_->viewport()->height() / 3);
    }

    void updateButtons() {
        back_->setEnabled(history_.CanGoBack());
        forward_->setEnabled(history_.CanGoForward());
    }

    QTreeWidget* tree_;
    QTextBrowser* text_;
    QSplitter* splitter_;
    QLineEdit* findField_;
    QLabel* findStatus_;
    QPushButton* back_;
    QPushButton* forward_;

    std::vector<int> order_;  // the topics' contexts in the contents' order
    std::map<int, std::vector<QTreeWidgetItem*>> entryItems_;
    std::map<int, ShownTopic> shownTopics_;
    std::vector<QString> findTexts_;

    int shown_ = 0;
    HelpPlace shownPlace_;
    int shownScroll_ = -1;
    HelpHistory history_;
    std::optional<HelpMatch> match_;  // the match shown, if any
    bool syncing_ = false;

    QPointer<QWidget> asking_;
    QRect kept_;  // the frame's top-left and the client size the user left
};

QPointer<HelpWindow>& helpWindowPointer() {
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow& helpWindow() {
    QPointer<HelpWindow>& window = helpWindowPointer();
    if (!window) window = new HelpWindow;
    return *window;
}

}  // namespace

const HelpTopics& ProgramHelpTopics() {
    static const HelpTopics topics = ParseHelpTopics(readHelpText());
    return topics;
}

void OpenHelp(int context, QWidget* from) { helpWindow().openAt(context, from); }

void OpenHelpTopics(QWidget* from) { helpWindow().openContents(from); }

void CloseHelp() {
    if (HelpWindow* window = helpWindowPointer()) window->close();
}

int ShownHelpContext() {
    const HelpWindow* window = helpWindowPointer();
    return window ? window->shownContext() : 0;
}

bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}
