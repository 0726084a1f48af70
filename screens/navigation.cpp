// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/navigation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <string_view>

#include "generators/method.h"
#include "screens/guide_window.h"
#include "screens/method_screen.h"
#include "screens/screen_builder.h"
#include "screens/window_frame.h"

namespace {

// A screen is never closed: closing its frame leads where its table says.
class FrameCloseFilter : public QObject {
public:
    explicit FrameCloseFilter(std::function<void(QWidget&)> onClose)
        : onClose_(std::move(onClose)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        onClose_(*static_cast<QWidget*>(watched));
        return true;
    }

private:
    std::function<void(QWidget&)> onClose_;
};

std::size_t IndexOf(ScreenId id) { return static_cast<std::size_t>(id); }

// The frame that a window will have, centred on its screen; move() places
// the frame's top left corner.
void CentreOnScreen(QWidget& window, const QMargins& frame) {
    QRect framed = window.geometry().marginsAdded(frame);
    framed.moveCenter(window.screen()->availableGeometry().center());
    window.move(framed.topLeft());
}

// The frame is known only once the window manager has put it around the
// window: if it is not the one the first centring assumed, the window is
// centred again, once, as soon as its frame is known, and before the student
// can have moved it.
class CentreWhenFramed : public QObject {
public:
    CentreWhenFramed(QWidget& window, const QMargins& assumed) : QObject(&window), window_(window), assumed_(assumed) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QMargins frame = LearnFrameMargins(window_);
            if (!frame.isNull()) {
                if (frame != assumed_) CentreOnScreen(window_, frame);
                window_.removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QMargins assumed_;
};

}  // namespace

ScreenRegistry::ScreenRegistry()
    : frameCloseFilter_(
          std::make_unique<FrameCloseFilter>([this](QWidget& window) { CloseByFrame(window); })) {}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::ShowTitleScreen() { Show(SlotOf(ScreenId::Form2)); }

void ScreenRegistry::SwitchScreen(QWidget& current, ScreenId target) {
    if (const std::optional<ScreenId> left = IdOf(current)) {
        SlotOf(*left).leftAt = current.geometry();
        LearnFrameMargins(current);
    }
    current.hide();
    Slot& slot = SlotOf(target);
    // Modality can only change while the window is hidden; the title screen
    // is an ordinary window until it is first switched to.
    if (slot.window->windowModality() != Qt::ApplicationModal) {
        slot.window->setWindowModality(Qt::ApplicationModal);
    }
    Show(slot);
}

QWidget& ScreenRegistry::Screen(ScreenId id) { return *SlotOf(id).window; }

QWidget* ScreenRegistry::Existing(ScreenId id) const { return slots_[IndexOf(id)].window.get(); }

const MethodState* ScreenRegistry::State(ScreenId id) const {
    return slots_[IndexOf(id)].state.get();
}

ScreenRegistry::Slot& ScreenRegistry::SlotOf(ScreenId id) {
    Slot& slot = slots_[IndexOf(id)];
    if (!slot.window) Create(id, slot);
    return slot;
}

void ScreenRegistry::Create(ScreenId id, Slot& slot) {
    const ScreenTable& table = ScreenTableOf(id);
    slot.window = BuildScreen(table);
    BindNavigation(*slot.window, table);
    QString guideSection;  // a method's screen opens the guide at its method
    if (const MethodTable* method = FindMethodTable(id)) {
        slot.state = std::make_unique<MethodState>();
        BindMethodScreen(*slot.window, *method, *slot.state);
        // The guide's heading is the screen's title without its blank and full stop: «Lineal».
        const std::string_view title = WordsOf(method->method).screenTitle;
        guideSection = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())).trimmed();
        if (guideSection.endsWith(QLatin1Char('.'))) guideSection.chop(1);
    }
    AddGuideAction(*slot.window, guideSection);
    slot.window->installEventFilter(frameCloseFilter_.get());
}

void ScreenRegistry::BindNavigation(QWidget& window, const ScreenTable& table) {
    for (const NavigationButton& navigation : table.navigation) {
        auto* button = FindControl<QPushButton>(window, navigation.button);
        QObject::connect(button, &QPushButton::clicked, &window,
                         [this, &window, target = navigation.opens] { Leave(window, target); });
    }
}

void ScreenRegistry::Show(Slot& slot) {
    QWidget& window = *slot.window;
    if (!slot.leftAt) {
        CentreOnScreen(window, KnownFrameMargins());
        new CentreWhenFramed(window, KnownFrameMargins());
    } else if (window.windowHandle()) {
        // Unframed on hiding, the old native window took its frame's
        // position as its own: the new one goes where the window was, so its
        // frame is where it was.
        RemapAt(window, *slot.leftAt);
    }
    ShowInFront(window);
}

void ScreenRegistry::Leave(QWidget& current, std::optional<ScreenId> target) {
    if (target) {
        SwitchScreen(current, *target);
    } else {
        // Nothing needs saving: the export closes its file every time.
        QCoreApplication::exit(0);
    }
}

std::optional<ScreenId> ScreenRegistry::IdOf(const QWidget& window) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].window.get() == &window) return static_cast<ScreenId>(i);
    }
    return std::nullopt;
}

void ScreenRegistry::CloseByFrame(QWidget& window) {
    if (const std::optional<ScreenId> id = IdOf(window)) Leave(window, ScreenTableOf(*id).closesTo);
}
