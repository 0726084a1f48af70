#include "screens/screen_builder.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

QWidget* CreateOutputList(QWidget& window) {
    auto* list = new QPlainTextEdit(&window);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other box.
    list->setTabChangesFocus(true);
    return list;
}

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
        case ControlKind::TextBox: return new QLineEdit(&window);
        case ControlKind::OutputList: return CreateOutputList(window);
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
    QFont font(QStringLiteral("MS Sans Serif"));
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
