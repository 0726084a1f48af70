// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_builder.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QWidget>

#include "screens/artwork.h"

namespace {

Qt::WindowFlags FrameFlags(bool minMaxButtons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minMaxButtons) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

QWidget* CreateLabel(const ControlRow& row, QWidget& window) {
    auto* label = new QLabel(ToQString(row.caption), &window);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    if (row.blue) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(palette);
    }
    return label;
}

// The part of a text that fits into the room a box has left; Qt's own
// limit of a single-line box cuts the same way.
QString Fitted(const QString& text, qsizetype room) {
    return text.size() <= room ? text : text.left(std::max<qsizetype>(room, 0));
}

// Hands an input method's event on with the text it commits cut to the
// room left; the text it replaces makes room too.
template <typename Deliver>
void DeliverFittedCommit(QInputMethodEvent* event, qsizetype room, Deliver deliver) {
    room += event->replacementLength();
    if (event->commitString().size() <= room) {
        deliver(event);
        return;
    }
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(Fitted(event->commitString(), room), event->replacementStart(),
                           event->replacementLength());
    deliver(&fitted);
}

// A single-line box that takes at most what fits from every source of text
// (keys, its menu, the middle button, a drop, an input method). Qt cuts a
// longer text itself, but only after copying what it keeps once per
// character: a pasted megabyte took tens of milliseconds, and more on a
// slower machine.
class SingleLineBox : public QLineEdit {
public:
    explicit SingleLineBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(BOX_CAPACITY); }

    bool event(QEvent* event) override {
        const bool handled = QLineEdit::event(event);
        // The box's own menu, or one built from it, is open now.
        if (event->type() == QEvent::ContextMenu) RouteMenuPastes();
        return handled;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
            PasteFitted(QClipboard::Clipboard);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && !isReadOnly() &&
            QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            PasteFitted(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        const QString text = event->mimeData()->text();
        // The drop puts its text at the drop point, the selection kept.
        const qsizetype room = maxLength() - this->text().size();
        if (text.size() <= room) {
            QLineEdit::dropEvent(event);
            return;
        }
        QMimeData fittedData;
        fittedData.setText(Fitted(text, room));
        QDropEvent fitted(event->position(), event->possibleActions(), &fittedData,
                          event->buttons(), event->modifiers());
        fitted.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&fitted);
        event->setDropAction(fitted.dropAction());
        event->setAccepted(fitted.isAccepted());
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        DeliverFittedCommit(event, Room(),
                            [this](QInputMethodEvent* fitted) { QLineEdit::inputMethodEvent(fitted); });
    }

private:
    qsizetype Room() const { return maxLength() - text().size() + selectedText().size(); }

    void PasteFitted(QClipboard::Mode mode) {
        insert(Fitted(QGuiApplication::clipboard()->text(mode), Room()));
    }

    // Qt's menu pastes through QLineEdit::paste, which cannot be replaced:
    // its action is rewired instead.
    void RouteMenuPastes() {
        for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            for (QAction* action : menu->actions()) {
                const bool pastes =
                    QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                    QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
                if (pastes) {
                    connect(action, &QAction::triggered, this,
                            [this] { PasteFitted(QClipboard::Clipboard); });
                }
            }
        }
    }
};

// The list: multi-line, with a vertical scroll bar, and holding at most
// LIST_CAPACITY characters. Every paste, drop and middle-button paste comes
// through insertFromMimeData; typed text is refused once the list is full.
class OutputList : public QPlainTextEdit {
public:
    explicit OutputList(QWidget* parent) : QPlainTextEdit(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next control, as in every other box.
        setTabChangesFocus(true);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        const QString text = source->text();
        if (text.size() <= Room()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        QMimeData fitted;
        fitted.setText(Fitted(text, Room()));
        QPlainTextEdit::insertFromMimeData(&fitted);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A key with Ctrl is a shortcut (select all, paste, ...), not a character.
        const QString text = event->text();
        const bool inserts =
            !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
             (!text.isEmpty() && text.at(0).isPrint()));
        if (inserts && std::max<qsizetype>(text.size(), 1) > Room()) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        DeliverFittedCommit(event, Room(), [this](QInputMethodEvent* fitted) {
            QPlainTextEdit::inputMethodEvent(fitted);
        });
    }

private:
    // The document counts the paragraph separator that ends its last line.
    qsizetype Room() const {
        const QTextCursor cursor = textCursor();
        return LIST_CAPACITY - (document()->characterCount() - 1) +
               (cursor.selectionEnd() - cursor.selectionStart());
    }
};

QWidget* CreateButton(const ControlRow& row, QWidget& window) {
    auto* button = new QPushButton(ToQString(row.caption), &window);
    // Enter presses the button that holds the focus, outside dialogs too.
    button->setAutoDefault(true);
    return button;
}

QWidget* CreateLine(QWidget& window) {
    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    return line;
}

QWidget* CreatePicture(QWidget& window) {
    auto* picture = new QLabel(&window);
    picture->setPixmap(TitlePicture());
    picture->setScaledContents(true);
    return picture;
}

QWidget* CreateControl(const ControlRow& row, QWidget& window) {
    switch (row.kind) {
        case ControlKind::Label: return CreateLabel(row, window);
        case ControlKind::TextBox: return new SingleLineBox(&window);
        case ControlKind::OutputList: return new OutputList(&window);
        case ControlKind::Button: return CreateButton(row, window);
        case ControlKind::Line: return CreateLine(window);
        case ControlKind::Picture: return CreatePicture(window);
    }
    return nullptr;
}

// The substitute font can be a little wider than the one the layout was
// drawn for. A one-line caption that would be clipped gets just enough
// tighter letter spacing to fit, at most half a pixel per character.
void FitCaption(QWidget& control, const QString& caption) {
    QFont font = control.font();
    const QFontMetrics metrics(font);
    const int room = control.contentsRect().width();
    const int excess = metrics.horizontalAdvance(caption) - room;
    if (excess <= 0 || control.height() >= 2 * metrics.lineSpacing()) return;
    const qreal tightening = qreal(excess + 1) / qreal(caption.size());
    if (tightening > 0.5) return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -tightening);
    control.setFont(font);
}

QRect PixelGeometry(const ControlRow& row) {
    // A line is one pixel high whatever its table says.
    const int height = row.kind == ControlKind::Line ? 1 : TwipsToPixels(row.height);
    return {TwipsToPixels(row.left), TwipsToPixels(row.top), TwipsToPixels(row.width), height};
}

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont ScreenFont(double points) {
    // The layout was drawn for MS Sans Serif. Where it is missing, Liberation
    // Sans, with Arial's narrow metrics (the usual fallback, DejaVu Sans,
    // would clip captions), is named directly: a missing family costs a
    // fontconfig fallback sort before any substitute is tried (1 ms at start).
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

std::unique_ptr<QWidget> BuildScreen(const ScreenTable& table) {
    auto window = std::make_unique<QWidget>(nullptr, FrameFlags(table.minMaxButtons));
    window->setObjectName(ToQString(table.name));
    window->setWindowTitle(ToQString(table.caption));
    window->setFont(ScreenFont(table.defaultPoints));
    window->resize(TwipsToPixels(CLIENT_WIDTH_TWIPS), TwipsToPixels(CLIENT_HEIGHT_TWIPS));

    for (const ControlRow& row : table.controls) {
        QWidget* control = CreateControl(row, *window);
        control->setObjectName(ToQString(row.name));
        control->setGeometry(PixelGeometry(row));
        control->setFont(ScreenFont(row.points > 0.0 ? row.points : table.defaultPoints));
        if (!row.caption.empty()) FitCaption(*control, ToQString(row.caption));
        if (!row.accessibleName.empty()) control->setAccessibleName(ToQString(row.accessibleName));
        if (row.index != 0) control->setProperty("index", row.index);
    }
    // The boxes come after their labels in the table, so they exist only now.
    for (const ControlRow& row : table.controls) {
        if (row.buddy.empty()) continue;
        auto* label = window->findChild<QLabel*>(ToQString(row.name));
        label->setBuddy(window->findChild<QWidget*>(ToQString(row.buddy)));
    }
    window->findChild<QWidget*>(ToQString(table.initialFocus))->setFocus();
    return window;
}
