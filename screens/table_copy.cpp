// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/table_copy.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "analysis/working_table_text.h"
#include "screens/screen_builder.h"
#include "screens/spoken_note.h"
#include "screens/view_words.h"

namespace {

// Ties one copy routine to three triggers: the button, a window-wide shortcut and a key filter on
// the table. Each run asks for the decimal separator, builds the text with it, puts that on the
// clipboard and shows a note at the button or the window.
constexpr int NOTE_MILLISECONDS = 4000;

// Ctrl+C on the table copies the whole table, not its current cell.
class CopyKeyFilter : public QObject {
public:
    // The table is the filter's parent, so the filter is deleted along with it.
    CopyKeyFilter(QObject& owner, std::function<void()> copy) : QObject(&owner), copy_(std::move(copy)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copy_();
            // Taken here, the key press never reaches the table's own handling.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> copy_;
};

}  // namespace

QPushButton* AddTableCopy(QWidget& window, QAbstractItemView& table, const QString& tooltip, TableCopy copy,
                          CopySeparator separator) {
    const auto copyAt = [copy = std::move(copy), separator = std::move(separator)](QWidget& at) {
        // Asked at each copy, not once at setup, and passed to both the text and the note, so that
        // the two agree on the separator.
        const char decimalPoint = separator();
        const std::string tsv = copy(decimalPoint);
        // With nothing to copy, the clipboard keeps what it held and no note shows.
        if (tsv.empty()) return;
        QApplication::clipboard()->setText(ToQString(tsv));
        ShowSpokenNote(at, ToQString(WorkingCopiedText(tsv, decimalPoint)), NOTE_MILLISECONDS);
    };
    auto* button = new QPushButton(QString::fromUtf8(COPY_BUTTON), &window);
    button->setObjectName(QStringLiteral("copyWorking"));
    button->setToolTip(tooltip);
    QObject::connect(button, &QPushButton::clicked, &window, [copyAt, button] { copyAt(*button); });
    auto* action = new QAction(QStringLiteral("Copiar desarrollo"), &window);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [copyAt, &window] { copyAt(window); });
    table.installEventFilter(new CopyKeyFilter(table, [copyAt, &window] { copyAt(window); }));
    return button;
}
