// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/child_windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "screens/window_frame.h"
#include "screens/window_placement.h"

namespace {

constexpr auto REGISTRY_NAME = "ChildWindows";

// Enter and Return press the focused button, as Space does: Qt gives a
// button Enter only inside a dialog, which these windows are not.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

// The keyboard as in any window: Tab goes from control to control, leaving
// a table (the arrows move between its cells), and Enter presses a button.
void FitForKeyboard(QWidget& window) {
    for (auto* table : window.findChildren<QAbstractItemView*>()) table->setTabKeyNavigation(false);
    constexpr auto ENTER_NAME = "EnterPressesButtons";
    auto* enter = window.findChild<QObject*>(QLatin1String(ENTER_NAME), Qt::FindDirectChildrenOnly);
    if (!enter) {
        enter = new EnterPressesButtons(&window);
        enter->setObjectName(QLatin1String(ENTER_NAME));
    }
    for (auto* button : window.findChildren<QPushButton*>()) button->installEventFilter(enter);
}

// One per screen: its windows, and which were open when it was left.
class ChildWindows : public QObject {
public:
    explicit ChildWindows(QWidget& screen) : QObject(&screen), screen_(screen) {
        setObjectName(QLatin1String(REGISTRY_NAME));
        screen.installEventFilter(this);
    }

    static ChildWindows& Of(QWidget& screen) {
        if (auto* existing = screen.findChild<ChildWindows*>(QLatin1String(REGISTRY_NAME),
                                                             Qt::FindDirectChildrenOnly)) {
            return *existing;
        }
        return *new ChildWindows(screen);
    }

    void Add(QWidget& window, const ChildWindowOptions& options) {
        Entry entry;
        entry.window = &window;
        entry.options = options;
        windows_.push_back(entry);
        window.installEventFilter(this);
    }

    void SetKeyControls(std::span<QWidget* const> controls) { keyControls_.assign(controls.begin(), controls.end()); }

    bool HasRoomFor(QSize minimum, const QWidget* narrowed) {
        std::vector<QWidget*> others;
        const QSize frame = minimum + Border();
        PlacementRequest request = RequestFor(nullptr, {}, frame, frame, others);
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (others[i] != narrowed) continue;
            if (const Entry* entry = EntryOf(*others[i])) request.others[i] = Narrowed(*entry);
        }
        const WindowPlacement placement = PlaceWindow(request);
        const auto moved = [](const QRect& rect, QPoint to) { return rect.translated(to - rect.topLeft()); };
        if (placement.window.intersects(moved(request.screen, placement.screen))) return false;
        for (std::size_t i = 0; i < request.others.size(); ++i) {
            if (placement.window.intersects(moved(request.others[i], placement.others[i]))) return false;
        }
        return true;
    }

    void Narrow(QWidget& window) {
        Entry* entry = EntryOf(window);
        if (!entry || !window.isVisible()) return;
        const bool untouched = Untouched(*entry);
        const QRect frame = Narrowed(*entry);
        PlaceFrame(window, frame);
        // Still where the program put it, for the next window to move it along.
        if (untouched) entry->placedAt = frame;
    }

    void Show(QWidget& window) {
        Entry* entry = EntryOf(window);
        if (!entry) return;
        entry->openWhenLeft = false;  // shown now, not when the screen comes back
        if (!entry->placedAt.isValid()) {
            Place(*entry);
        } else if (entry->closedAt && !window.isVisible()) {
            RemapAt(window, *entry->closedAt);
            // Where the program put it, not the student: placed again
            // among the windows open now.
            if (entry->untouchedWhenClosed) Place(*entry);
        }
        FitForKeyboard(window);
        ShowAboveScreen(window);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window manager's moves are spontaneous: they say where the frame went.
        if (event->type() == QEvent::Move && event->spontaneous()) LearnFrameMargins(*static_cast<QWidget*>(watched));
        if (event->type() == QEvent::Move && watched != &screen_) {
            if (Entry* entry = EntryOf(*static_cast<QWidget*>(watched))) KeepOnDesktop(*entry);
        }
        if (event->spontaneous()) return false;
        if (watched == &screen_) {
            if (event->type() == QEvent::Hide) {
                for (Entry& entry : windows_) {
                    entry.openWhenLeft = entry.window && entry.window->isVisible();
                    if (entry.openWhenLeft) entry.window->hide();
                }
            } else if (event->type() == QEvent::Show) {
                // The screen's own native window is mapped only after its Show
                // event: the windows follow it, so that the window manager
                // knows the screen they are transient for when they appear.
                QMetaObject::invokeMethod(this, &ChildWindows::ShowThoseOpenWhenLeft, Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::Hide) {
            if (Entry* entry = EntryOf(*static_cast<QWidget*>(watched))) {
                entry->closedAt = entry->window->geometry();
                entry->untouchedWhenClosed = Untouched(*entry);
            }
        }
        return false;
    }

private:
    void ShowThoseOpenWhenLeft() {
        if (!screen_.isVisible()) return;
        for (Entry& entry : windows_) {
            if (!entry.window || !entry.openWhenLeft) continue;
            entry.openWhenLeft = false;
            if (entry.window->isVisible()) continue;  // opened again meanwhile
            if (entry.closedAt) RemapAt(*entry.window, *entry.closedAt);
            ShowAboveScreen(*entry.window);
        }
    }

    struct Entry {
        QPointer<QWidget> window;
        ChildWindowOptions options;
        // The frame the program gave it, until the student moves it; invalid
        // until it is first placed (PlaceWindow gives a window of at least its
        // minimum, never empty on a desktop).
        QRect placedAt;
        QSize ownSize;   // its size before it was first placed
        bool openWhenLeft = false;
        // Where the window was, inside its frame, when it was last hidden.
        std::optional<QRect> closedAt;
        bool untouchedWhenClosed = false;
    };

    // A window's frame, from its client area and the frame the window
    // manager draws around the program's windows, known before Qt knows
    // this window's.
    static QRect FrameOf(const QWidget& window) { return window.geometry().marginsAdded(KnownFrameMargins()); }

    // Puts the window's frame at frame: by its client area, which the window
    // manager takes as given, where move() would rely on a frame Qt may not
    // know yet.
    static void PlaceFrame(QWidget& window, const QRect& frame) {
        window.setGeometry(frame.marginsRemoved(KnownFrameMargins()));
    }

    // Where the program put it: the student has not moved or resized it since.
    bool Untouched(const Entry& entry) const {
        constexpr int TOLERANCE = 32;
        const QRect now = FrameOf(*entry.window);
        const QPoint shift = now.topLeft() - entry.placedAt.topLeft();
        const QSize grown = now.size() - entry.placedAt.size();
        return entry.placedAt.isValid() && std::abs(shift.x()) <= TOLERANCE && std::abs(shift.y()) <= TOLERANCE &&
               std::abs(grown.width()) <= TOLERANCE && std::abs(grown.height()) <= TOLERANCE;
    }

    // A window manager that places a new window itself can put it partly
    // off the desktop: it is pulled back in. One the student moved stays
    // where they put it.
    void KeepOnDesktop(Entry& entry) {
        QWidget& window = *entry.window;
        if (!window.isVisible() || !Untouched(entry) || !window.screen()) return;
        const QRect desktop = window.screen()->availableGeometry();
        const QRect frame = FrameOf(window);
        if (desktop.contains(frame) || frame.width() > desktop.width() || frame.height() > desktop.height()) return;
        const int dx = frame.left() < desktop.left() ? desktop.left() - frame.left()
                                                     : std::min(0, desktop.right() - frame.right());
        const int dy = frame.top() < desktop.top() ? desktop.top() - frame.top()
                                                   : std::min(0, desktop.bottom() - frame.bottom());
        PlaceFrame(window, frame.translated(dx, dy));
    }

    Entry* EntryOf(const QWidget& window) {
        for (Entry& entry : windows_) {
            if (entry.window == &window) return &entry;
        }
        return nullptr;
    }

    // Above its screen for the window manager: the link, which the native
    // window takes when it is shown, is made again each time, since the
    // screen's own native window may have been made anew.
    void ShowAboveScreen(QWidget& window) {
        if (QWindow* handle = window.windowHandle()) handle->setTransientParent(screen_.windowHandle());
        ShowInFront(window);
    }

    static QRect Global(const QWidget& control) {
        return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
    }

    // What PlaceWindow needs to place window (none: a window not made yet)
    // of frame sizes wanted and minimum among the screen's windows shown
    // now, each listed in others.
    PlacementRequest RequestFor(const QWidget* window, const ChildWindowOptions& options, QSize wanted,
                                QSize minimum, std::vector<QWidget*>& others) {
        LearnFrameMargins(screen_);
        PlacementRequest request;
        request.desktop = screen_.screen()->availableGeometry();
        request.screen = FrameOf(screen_);
        request.wanted = wanted;
        request.minimum = minimum;
        request.rightFirst = options.rightFirst;
        // One that may cover the others is placed as if it were alone.
        for (const Entry& other : windows_) {
            if (options.coversOthers) break;
            if (other.window && other.window != window && other.window->isVisible()) {
                others.push_back(other.window);
                request.others.push_back(FrameOf(*other.window));
                request.othersMovable.push_back(Untouched(other));
            }
        }
        for (QWidget* control : screen_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isVisible()) request.controls.push_back(Global(*control));
        }
        for (const QPointer<QWidget>& control : keyControls_) {
            if (control) request.keyControls.push_back(Global(*control));
        }
        return request;
    }

    // A window's frame at its minimum width, its side toward the screen kept.
    QRect Narrowed(const Entry& entry) const {
        QRect frame = FrameOf(*entry.window);
        if (!entry.options.minimum.isValid()) return frame;
        const int width = std::min(frame.width(), entry.options.minimum.width() + Border().width());
        if (frame.left() >= FrameOf(screen_).right()) {
            frame.setWidth(width);
        } else {
            frame.setLeft(frame.right() + 1 - width);
        }
        return frame;
    }

    static QSize Border() {
        const QMargins frame = KnownFrameMargins();
        return {frame.left() + frame.right(), frame.top() + frame.bottom()};
    }

    void Place(Entry& entry) {
        QWidget& window = *entry.window;
        window.ensurePolished();
        const QSize border = Border();
        // The window's own minimum: its layout's hint would keep every line
        // whole (a long cycle line, say), where the window scrolls or cuts.
        const QSize minimum = entry.options.minimum.isValid() ? entry.options.minimum : window.minimumSizeHint();
        // Its own size, as first asked for, even when it was shrunk since.
        if (!entry.ownSize.isValid()) entry.ownSize = window.size();
        std::vector<QWidget*> others;
        const PlacementRequest request = RequestFor(&window, entry.options, entry.ownSize + border,
                                                    minimum.boundedTo(entry.ownSize) + border, others);
        const WindowPlacement placement = PlaceWindow(request);
        if (placement.screen != request.screen.topLeft()) {
            PlaceFrame(screen_, request.screen.translated(placement.screen - request.screen.topLeft()));
        }
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (placement.others[i] == request.others[i].topLeft()) continue;
            const QRect moved = request.others[i].translated(placement.others[i] - request.others[i].topLeft());
            PlaceFrame(*others[i], moved);
            if (Entry* other = EntryOf(*others[i])) other->placedAt = moved;
        }
        PlaceFrame(window, placement.window);
        entry.placedAt = placement.window;
    }

    QWidget& screen_;
    std::vector<Entry> windows_;
    std::vector<QPointer<QWidget>> keyControls_;
};

}  // namespace

void InstallChildWindow(QWidget& screen, QWidget& window, ChildWindowOptions options) {
    // X window managers keep a window above its screen only when it is
    // transient for it, and Qt writes that link only for a dialog's type;
    // the buttons are a window's.
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    ChildWindows::Of(screen).Add(window, options);
    auto* close = new QAction(QStringLiteral("Cerrar"), &window);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void ShowChildWindow(QWidget& window) {
    if (QWidget* screen = window.parentWidget()) ChildWindows::Of(*screen).Show(window);
}

void SetKeyControls(QWidget& screen, std::span<QWidget* const> controls) {
    ChildWindows::Of(screen).SetKeyControls(controls);
}

bool HasRoomBesideScreen(QWidget& screen, QSize minimum, const QWidget* narrowed) {
    return ChildWindows::Of(screen).HasRoomFor(minimum, narrowed);
}

void NarrowChildWindow(QWidget& window) {
    if (QWidget* screen = window.parentWidget()) ChildWindows::Of(*screen).Narrow(window);
}
