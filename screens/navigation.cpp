#include "screens/navigation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "screens/guide_window.h"
#include "screens/method_screen.h"
#include "screens/screen_builder.h"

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

// move() places the frame, so the frame is what gets centred.
void CentreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace

ScreenRegistry::ScreenRegistry()
    : frameCloseFilter_(
          std::make_unique<FrameCloseFilter>([this](QWidget& window) { CloseByFrame(window); })) {}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::ShowTitleScreen() { Show(SlotOf(ScreenId::Form2)); }

void ScreenRegistry::SwitchScreen(QWidget& current, ScreenId target) {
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
    if (const MethodTable* method = FindMethodTable(id)) {
        slot.state = std::make_unique<MethodState>();
        BindMethodScreen(*slot.window, *method, *slot.state);
    }
    AddGuideAction(*slot.window);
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
    if (!slot.shownBefore) {
        CentreOnScreen(window);
        slot.shownBefore = true;
    } else if (QWindow* handle = window.windowHandle()) {
        // Some window managers leave a top-level that was hidden and shown
        // again unmapped; a fresh native window is always mapped.
        handle->destroy();
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void ScreenRegistry::Leave(QWidget& current, std::optional<ScreenId> target) {
    if (target) {
        SwitchScreen(current, *target);
    } else {
        // Nothing needs saving: the export closes its file every time.
        QCoreApplication::exit(0);
    }
}

void ScreenRegistry::CloseByFrame(QWidget& window) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].window.get() != &window) continue;
        Leave(window, ScreenTableOf(static_cast<ScreenId>(i)).closesTo);
        return;
    }
}
