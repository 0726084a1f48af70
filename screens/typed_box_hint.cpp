// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/typed_box_hint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "screens/result_box.h"
#include "screens/screen_builder.h"

namespace {

// The line is a notification for screen readers: Orca speaks one when it
// shows, where it only echoes a label whose text changes.
class HintLineAccessible : public QAccessibleWidget {
public:
    explicit HintLineAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const HintLine*>(widget())->Hint();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* HintLineFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("HintLine") && object->isWidgetType())
        return new HintLineAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// The smallest size the line's font shrinks to for a long hint.
constexpr double SMALLEST_HINT_POINTS = 6.0;

QString Named(const QWidget& box, const QString& hint) { return box.accessibleName() + QStringLiteral(": ") + hint; }

}  // namespace

HintLine::HintLine(QWidget& screen, const TwipsRect& area)
    : QLabel(&screen), designedFont_(screen.font()), settle_(new QTimer(this)) {
    static const bool installed = (QAccessible::installFactory(HintLineFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("HintLine"));
    setGeometry(TwipsToPixels(area.left), TwipsToPixels(area.top), TwipsToPixels(area.width),
                TwipsToPixels(area.height));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, HINT_TINT);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setFrameShape(QFrame::Box);
    setContentsMargins(2, 1, 2, 1);
    settle_->setSingleShot(true);
    settle_->setInterval(HINT_SETTLE_MILLISECONDS);
    connect(settle_, &QTimer::timeout, this, &HintLine::ShowLatest);
    hide();
}

void StandBoxHint(BoxHints& hints, const QWidget& box, const QString& hint) {
    // A loop, not erase_if with a lambda: clang 14 writes a lambda's type, with
    // the source's full path, into the names that libstdc++'s checks keep, and
    // the program's bytes would follow the folder it was built in.
    for (auto entry = hints.begin(); entry != hints.end();) entry = entry->first == &box ? hints.erase(entry) : entry + 1;
    if (!hint.isEmpty()) hints.emplace_back(&box, hint);
}

void HintLine::Post(const QWidget& box, const QString& hint) {
    StandBoxHint(standing_, box, hint.isEmpty() ? hint : Named(box, hint));
    // A hint that goes leaves the line to an earlier one at once: that one
    // was typed before, not passed by.
    if (hint.isEmpty()) {
        settle_->stop();
        ShowLatest();
    } else {
        settle_->start();
    }
}

void HintLine::ShowLatest() {
    if (standing_.empty()) {
        hide();
        setText(QString());
        hint_.clear();
        return;
    }
    const QString& hint = standing_.back().second;
    if (hint == hint_ && isVisible()) return;
    hint_ = hint;
    // The whole hint at the largest size that fits, down to the smallest;
    // there, as many words as fit, the whole one in the tooltip and for
    // screen readers.
    const QRect room = contentsRect();
    const auto fits = [&room](const QFont& font, const QString& text) {
        return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
    };
    QFont font = designedFont_;
    while (font.pointSizeF() > SMALLEST_HINT_POINTS && !fits(font, hint)) {
        font.setPointSizeF(std::max(SMALLEST_HINT_POINTS, font.pointSizeF() - 0.25));
    }
    QString shown = hint;
    while (!fits(font, shown) && shown.lastIndexOf(QLatin1Char(' ')) > 0) {
        shown = shown.left(shown.lastIndexOf(QLatin1Char(' '))) + QStringLiteral("…");
    }
    setFont(font);
    setText(shown);
    setToolTip(hint);
    // Screen readers keep an object's name until told it changed.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Shown again, so that the new hint is announced as one.
    hide();
    show();
    raise();
}

void WatchTypedBox(QLineEdit& box, HintRule rule, HintLine& line, std::vector<ResultBox*> readers) {
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box, rule = std::move(rule), &line, readers = std::move(readers),
                      designed = box.palette()](const QString& text) {
                         const std::optional<std::string> hint = rule(text.toStdString());
                         QPalette palette = designed;
                         if (hint) palette.setColor(QPalette::Base, HINT_TINT);
                         box.setPalette(palette);
                         const QString note = hint ? QString::fromStdString(*hint) : QString();
                         box.setToolTip(note);
                         box.setAccessibleDescription(note);
                         line.Post(box, note);
                         for (ResultBox* reader : readers) reader->MarkReadBox(box, note.isEmpty() ? QString() : Named(box, note));
                     });
}
