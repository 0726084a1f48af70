// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/companion_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "screens/child_windows.h"
#include "screens/guide_window.h"
#include "screens/screen_menu.h"
#include "screens/screen_run.h"

namespace {

// A detached view's window: closing it puts the view back at its tab.
class OwnWindow : public QWidget {
public:
    OwnWindow(QWidget& screen, std::function<void()> closed) : QWidget(&screen), closed_(std::move(closed)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        closed_();
        QWidget::closeEvent(event);
    }

private:
    std::function<void()> closed_;
};

// The keyboard where the view last had it, else at its first control, as a
// window of its own gives it: not on the tab bar, from which Tab and Enter
// would reach the view's controls one step later than the student expects.
void FocusInto(QWidget& view) {
    if (QWidget* last = view.focusWidget(); last && view.isAncestorOf(last) && last->isEnabled()) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* next = view.nextInFocusChain(); next != &view; next = next->nextInFocusChain()) {
        if (!view.isAncestorOf(next)) break;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(&view)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

CompanionWindow::CompanionWindow(QWidget& screen, ScreenRun& run, std::span<const CompanionView> views)
    : QTabWidget(&screen), screen_(screen), run_(run), rows_(views), windows_(views.size(), nullptr) {
    setObjectName(QStringLiteral("CompanionWindow"));
    // Every tab within the narrowest width beside a screen: the bar scrolls.
    setUsesScrollButtons(true);
    QSize own;
    QSize minimum;
    for (const CompanionView& row : rows_) {
        QWidget* view = row.make(screen, run);
        // Its size as a window of its own, before the tab takes it.
        own = own.expandedTo(view->size());
        minimum = minimum.expandedTo(row.minimum);
        addTab(view, QString::fromUtf8(row.name));
        views_.push_back(view);
    }
    // The bar and the frame around the views.
    const QSize chrome = minimumSizeHint() - findChild<QStackedWidget*>()->minimumSizeHint();
    resize(own + chrome);
    InstallChildWindow(screen, *this, {.rightFirst = true, .minimum = minimum + chrome});

    auto* guide = new QAction(QStringLiteral("Guía del estudiante"), this);
    guide->setShortcut(Qt::Key_F1);
    guide->setShortcutContext(Qt::WindowShortcut);
    connect(guide, &QAction::triggered, this,
            [this] { ShowGuide(screen_, QString::fromUtf8(rows_[SelectedRow()].guideSection)); });
    addAction(guide);
    // A view's shortcut selects its tab here too, as on the screen.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        auto* select = new QAction(QString::fromUtf8(rows_[row].name), this);
        select->setShortcut(rows_[row].shortcut);
        select->setShortcutContext(Qt::WindowShortcut);
        connect(select, &QAction::triggered, this, [this, row] { Open(row); });
        addAction(select);
    }
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, &CompanionWindow::ShowTabMenu);
    connect(this, &QTabWidget::currentChanged, this, &CompanionWindow::FollowSelection);
    FollowSelection();
}

std::size_t CompanionWindow::SelectedRow() const {
    return static_cast<std::size_t>(std::find(views_.begin(), views_.end(), currentWidget()) - views_.begin());
}

void CompanionWindow::FollowSelection() {
    if (count() > 0) setWindowTitle(run_.WindowTitle(rows_[SelectedRow()].name));
}

void CompanionWindow::Open(std::size_t row) {
    if (Detached(row)) {
        ShowChildWindow(*windows_[row]);
        return;
    }
    setCurrentWidget(views_[row]);
    ShowChildWindow(*this);
    FocusInto(*views_[row]);
}

bool CompanionWindow::Detached(std::size_t row) const {
    return windows_[row] && views_[row]->parentWidget() == windows_[row];
}

bool CompanionWindow::CanDetach(std::size_t row) const {
    // The last tab stays: the companion is never left empty.
    return !Detached(row) && count() > 1 && HasRoomBesideScreen(screen_, rows_[row].minimum, this);
}

void CompanionWindow::ShowTabMenu(const QPoint& at) {
    int tab = tabBar()->tabAt(at);
    // From the keyboard (the menu key), the selected tab's.
    if (tab < 0) tab = currentIndex();
    if (tab < 0) return;
    const std::size_t row =
        static_cast<std::size_t>(std::find(views_.begin(), views_.end(), widget(tab)) - views_.begin());
    QMenu menu(this);
    QAction* detach = menu.addAction(QStringLiteral("Separar en otra ventana"));
    // Only where the desktop holds it beside the screen.
    detach->setEnabled(CanDetach(row));
    if (menu.exec(tabBar()->mapToGlobal(at)) == detach) Detach(row);
}

void CompanionWindow::Detach(std::size_t row) {
    if (Detached(row)) return;
    const CompanionView& view = rows_[row];
    if (!windows_[row]) {
        auto* window = new OwnWindow(screen_, [this, row] { Attach(row); });
        window->setObjectName(QStringLiteral("CompanionViewWindow"));
        window->setWindowTitle(run_.WindowTitle(view.name));
        auto* back = new QPushButton(QStringLiteral("Volver a la pestaña"), window);
        back->setObjectName(QStringLiteral("backToTab"));
        back->setToolTip(QStringLiteral("Devuelve la vista a su pestaña de la ventana de al lado"));
        connect(back, &QPushButton::clicked, this, [this, row] {
            Attach(row);
            Open(row);
        });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(back);
        auto* layout = new QVBoxLayout(window);
        // The view as in its tab, edge to edge; the button within the usual margins.
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(0, 0, 0, margins.bottom());
        buttons->setContentsMargins(margins.left(), 0, margins.right(), 0);
        layout->addLayout(buttons);
        window->resize(size());
        const int below = back->sizeHint().height() + layout->spacing() + layout->contentsMargins().bottom();
        InstallChildWindow(screen_, *window, {.rightFirst = false, .minimum = view.minimum + QSize(0, below)});
        AddGuideAction(*window, screen_, QString::fromUtf8(view.guideSection));
        windows_[row] = window;
    }
    QWidget& window = *windows_[row];
    // Room for it beside this one, narrowed where need be.
    if (isVisible() && !HasRoomBesideScreen(screen_, view.minimum)) NarrowChildWindow(*this);
    removeTab(indexOf(views_[row]));
    static_cast<QVBoxLayout*>(window.layout())->insertWidget(0, views_[row], 1);
    // The tab hid it.
    views_[row]->show();
    ShowChildWindow(window);
}

void CompanionWindow::Attach(std::size_t row) {
    if (!Detached(row)) return;
    // Back in the table's order among the tabs there.
    int at = 0;
    for (std::size_t before = 0; before < row; ++before) at += Detached(before) ? 0 : 1;
    insertTab(at, views_[row], QString::fromUtf8(rows_[row].name));
    setCurrentWidget(views_[row]);
    windows_[row]->hide();
}

void InstallCompanion(QWidget& screen, ScreenRun& run, std::span<const CompanionView> views) {
    auto companion = std::make_shared<QPointer<CompanionWindow>>();
    for (std::size_t row = 0; row < views.size(); ++row) {
        AddScreenAction(screen, views[row].name, views[row].shortcut, [&screen, &run, views, companion, row] {
            if (!*companion) *companion = new CompanionWindow(screen, run, views);
            (*companion)->Open(row);
        });
    }
}
