// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/guide_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFormat>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "screens/child_windows.h"
#include "screens/screen_menu.h"

namespace {

constexpr auto GUIDE_OBJECT_NAME = "GuideWindow";

// A read-only text edit rather than a QTextBrowser, which Qt presents to
// screen readers as a label: a document with a caret the arrow keys move
// line by line, which a screen reader follows and reads.
// Escape closes it, also when it reaches the guide as a key press: the
// window's Escape shortcut (InstallChildWindow) does not fire while Qt
// counts another window active. Closed, it hands the keyboard back to its
// screen.
class GuideWindow : public QTextEdit {
public:
    explicit GuideWindow(QWidget& screen) : QTextEdit(&screen) {
        setWindowFlags(Qt::Window);
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // The guide is always longer than the window: a view whose width
        // does not change as the pictures are fitted to it.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

protected:
    // The pictures fitted to the new width before the text is laid out at it.
    void resizeEvent(QResizeEvent* event) override {
        FitPictures(event->size().width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
        QTextEdit::resizeEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
        } else {
            QTextEdit::keyPressEvent(event);
        }
    }
    void closeEvent(QCloseEvent* event) override {
        QTextEdit::closeEvent(event);
        parentWidget()->activateWindow();
    }

private:
    // Each picture at its own size, or narrower to the view's width: no
    // sideways scrolling in a window beside its screen.
    void FitPictures(int viewWidth) {
        // A few pixels spare, that rounding never tips the widest over.
        constexpr qreal SPARE = 4;
        const qreal room = viewWidth - 2 * document()->documentMargin() - SPARE;
        std::vector<std::pair<int, QTextImageFormat>> changes;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                QTextImageFormat format = fragment.fragment().charFormat().toImageFormat();
                if (!format.isValid()) continue;
                const QSizeF own = PictureSize(format.name());
                if (own.isEmpty()) continue;
                const qreal width = std::max<qreal>(1, std::min(own.width(), room));
                if (format.hasProperty(QTextFormat::ImageWidth) && format.width() == width) continue;
                format.setWidth(width);
                format.setHeight(own.height() * width / own.width());
                changes.emplace_back(fragment.fragment().position(), format);
            }
        }
        for (const auto& [position, format] : changes) {
            QTextCursor picture(document());
            picture.setPosition(position);
            picture.setPosition(position + 1, QTextCursor::KeepAnchor);
            picture.setCharFormat(format);
        }
    }

    // A picture's own size, in pixels at scale 1, read once.
    QSizeF PictureSize(const QString& name) {
        auto known = pictureSizes_.find(name);
        if (known == pictureSizes_.end()) {
            const QVariant data = document()->resource(QTextDocument::ImageResource, QUrl(name));
            const QImage image = data.canConvert<QImage>() ? data.value<QImage>() : QImage::fromData(data.toByteArray());
            known = pictureSizes_.emplace(name, QSizeF(image.size())).first;
        }
        return known->second;
    }

    std::map<QString, QSizeF> pictureSizes_;
};

// Under each picture its alternative text, as a caption: read by everyone,
// spoken by a screen reader, which gets no text from a picture.
void CaptionPictures(QTextDocument& guide) {
    std::vector<std::pair<QTextBlock, QString>> captions;
    for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString alternative = format.stringProperty(QTextFormat::ImageAltText);
            if (format.isImageFormat() && !alternative.isEmpty()) captions.emplace_back(block, alternative);
        }
    }
    for (const auto& [block, alternative] : captions) {
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        end.insertBlock(centred, italic);
        end.insertText(alternative);
    }
}

QTextEdit* CreateGuideWindow(QWidget& screen) {
    auto* guide = new GuideWindow(screen);
    guide->setObjectName(QLatin1String(GUIDE_OBJECT_NAME));
    guide->setWindowTitle(QStringLiteral("Guía del estudiante"));
    // The pictures are the windows' own size, the widest the companion's 884
    // pixels: room for it beside the scroll bar and the margins; the text wraps.
    guide->resize(940, 680);
    // Narrower on a small desktop, beside the screen, over its other windows
    // rather than squeezed between them; the text wraps, the pictures shrink.
    InstallChildWindow(screen, *guide, {.rightFirst = true, .minimum = QSize(600, 440), .coversOthers = true});
    const QString file = ProgramGuide();
    if (file.isEmpty()) {
        guide->setPlainText(QStringLiteral(
            "No se encontró la guía (guia.md) junto al programa: se instala en share/velmora."));
    } else {
        // Relative picture paths resolve against the guide's own folder.
        guide->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));
        QFile markdown(file);
        if (markdown.open(QIODevice::ReadOnly)) {
            guide->setMarkdown(QString::fromUtf8(markdown.readAll()));
            CaptionPictures(*guide->document());
        } else {
            guide->setPlainText(QStringLiteral("No se pudo leer la guía %1.").arg(file));
        }
    }
    return guide;
}

// The guide's heading of that text, as the guide writes it; invalid when none.
QTextBlock HeadingBlock(QTextEdit& guide, const QString& heading) {
    for (QTextBlock block = guide.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) return block;
    }
    return {};
}

// The heading at the top of the view.
void ScrollToHeading(QTextEdit& guide, const QString& heading) {
    const QTextBlock block = HeadingBlock(guide, heading);
    if (!block.isValid()) return;
    const QRectF place = guide.document()->documentLayout()->blockBoundingRect(block);
    guide.verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

}  // namespace

QString FindGuide(const QString& applicationDir) {
    const QFileInfo guide(QDir(applicationDir).filePath(QStringLiteral("../share/velmora/guia.md")));
    return guide.isFile() ? guide.canonicalFilePath() : QString();
}

QString ProgramGuide() { return FindGuide(QCoreApplication::applicationDirPath()); }

void ShowGuide(QWidget& screen, const QString& section) {
    auto* guide = screen.findChild<QTextEdit*>(QLatin1String(GUIDE_OBJECT_NAME),
                                                  Qt::FindDirectChildrenOnly);
    if (!guide) guide = CreateGuideWindow(screen);
    ShowChildWindow(*guide);
    if (section.isEmpty()) return;
    const QTextBlock block = HeadingBlock(*guide, section);
    if (!block.isValid()) return;
    guide->setTextCursor(QTextCursor(block));
    // Once the window has its size, the text is laid out at its width.
    QTimer::singleShot(0, guide, [guide, section] { ScrollToHeading(*guide, section); });
}

void AddGuideAction(QWidget& screen, const QString& section) {
    AddScreenAction(screen, "Guía del estudiante", QKeySequence(Qt::Key_F1),
                    [&screen, section] { ShowGuide(screen, section); });
}

void AddGuideAction(QWidget& window, QWidget& screen, const QString& section) {
    auto* action = new QAction(QStringLiteral("Guía del estudiante"), &window);
    action->setShortcut(Qt::Key_F1);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&screen, section] { ShowGuide(screen, section); });
    window.addAction(action);
}
