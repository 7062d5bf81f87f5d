#include "ui/help.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

QString readHelpText() {
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/" + kHelpFileName;
    for (const QString& path : {besideProgram, QString(":/help/") + kHelpFileName}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString::fromUtf8(f.readAll());
    }
    return {};
}

// The help window: the list of topics at the left, the topic at the right.
class HelpWindow : public QDialog {
public:
    HelpWindow() {
        setObjectName("HelpWindow");
        setWindowTitle("CV Texas Holdem Help");
        resize(720, 460);
        auto* layout = new QHBoxLayout(this);
        list_ = new QListWidget(this);
        list_->setMaximumWidth(230);
        text_ = new QTextBrowser(this);
        layout->addWidget(list_);
        layout->addWidget(text_, 1);
        for (const auto& [context, topic] : ProgramHelpTopics()) {
            auto* item = new QListWidgetItem(topic.title, list_);
            item->setData(Qt::UserRole, context);
        }
        connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
            if (item) showTopic(item->data(Qt::UserRole).toInt());
        });
    }

    void openTopic(int context) {
        const auto& topics = ProgramHelpTopics();
        if (topics.empty()) {
            text_->setPlainText("The help file " + QString(kHelpFileName) + " was not found.");
        } else {
            if (!topics.count(context)) context = topics.begin()->first;
            for (int i = 0; i < list_->count(); ++i)
                if (list_->item(i)->data(Qt::UserRole).toInt() == context) list_->setCurrentRow(i);
            showTopic(context);
        }
        // Above the modal window it was asked from, and not blocked by it.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == this) modal = nullptr;
        create();
        QWindow* parent = modal ? modal->windowHandle() : nullptr;
        if (windowHandle()->transientParent() != parent) {
            // Shown again, so that the modal window's blocking is worked out anew.
            hide();
            windowHandle()->setTransientParent(parent);
        }
        show();
        raise();
        activateWindow();
    }

    void showTopics() {
        list_->setFocus();
        openTopic(list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toInt() : 1);
    }

private:
    void showTopic(int context) {
        const auto& topics = ProgramHelpTopics();
        const auto it = topics.find(context);
        if (it == topics.end()) return;
        text_->setMarkdown("# " + it->second.title + "\n\n" + it->second.body);
    }

    QListWidget* list_;
    QTextBrowser* text_;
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

std::map<int, HelpTopic> ParseHelpTopics(const QString& text) {
    static const QRegularExpression header(R"(^#\s+(\d+)\s+(.*)$)");
    std::map<int, HelpTopic> topics;
    HelpTopic* current = nullptr;
    for (const QString& line : text.split('\n')) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            current = &topics[m.captured(1).toInt()];
            current->title = m.captured(2).trimmed();
            current->body.clear();
        } else if (current) {
            current->body += line + '\n';
        }
    }
    for (auto& [context, topic] : topics) topic.body = topic.body.trimmed();
    return topics;
}

const std::map<int, HelpTopic>& ProgramHelpTopics() {
    static const std::map<int, HelpTopic> topics = ParseHelpTopics(readHelpText());
    return topics;
}

void OpenHelp(int context) { helpWindow().openTopic(context); }

void OpenHelpTopics() { helpWindow().showTopics(); }

void CloseHelp() {
    if (HelpWindow* window = helpWindowPointer()) window->close();
}

bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}
