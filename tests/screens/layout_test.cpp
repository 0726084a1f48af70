// SPDX-License-Identifier: GPL-3.0-or-later
// Captions, positions, sizes, fonts, keyboard order and names of the
// controls, against the layout as written out in the tests' own tables.
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "method_screen_facts.h"
#include "screen_fixture.h"

namespace {

// Twips are 1/1440 inch, so at 96 dots per inch one pixel is 15 twips: 1815 gives 121 and -120
// gives -8. The division is between integers and drops any remainder, so a value that is not a
// multiple of 15 loses a part of a pixel.
constexpr int Px(int twips) { return twips / 15; }

// Width and height are converted by themselves, not from the right and bottom edges. For example,
// 1080, 5880, 3495, 975 becomes a rectangle at (72, 392), 233 pixels wide and 65 high.
QRect PxRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// Matches the whole text exactly, so a changed accent or a trailing colon gives null. The search
// goes through nested children too and the first match wins, so a caption looked up here should be
// unique on its screen.
QLabel* LabelWithText(QWidget& screen, const QString& text) {
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// Finds a label by the box it is tied to, so a wrong caption shows up as a text mismatch and not
// as a missing label. Make sure the box exists before calling: a null box would match the first
// label that has no buddy.
QLabel* BuddyOf(QWidget& screen, const QWidget* box) {
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->buddy() == box) return label;
    }
    return nullptr;
}

// The screen's controls; its own windows and menus are not among them.
std::vector<QWidget*> Controls(QWidget& screen) {
    std::vector<QWidget*> controls;
    // Direct children leave out the inner parts of compound widgets, such as the viewport of a
    // text area, which would otherwise be checked as controls of their own.
    for (QWidget* child : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) controls.push_back(child);
    }
    return controls;
}

// The size compared is that of the client area, 741 by 527 pixels for the title, the menu and the
// method screens alike, because QWidget::size() leaves out the window frame.
TEST_F(ScreensTest, EveryScreenHasItsCaptionAndClientSize) {
    std::vector<std::pair<ScreenId, QString>> captions{{ScreenId::Form2, "Bienvenida"},
                                                       {ScreenId::Form1, "Generación de Velmora."}};
    for (const MenuEntry& entry : MENU_ENTRIES) {
        captions.emplace_back(entry.screen, QString::fromUtf8(entry.caption));
    }
    // Two captions are written out here and the rest come from MENU_ENTRIES, so it has to supply
    // eight. Without this check a shortened table would quietly test fewer screens.
    ASSERT_EQ(captions.size(), 10u);
    for (const auto& [id, caption] : captions) {
        QWidget& screen = Screen(id);
        EXPECT_EQ(screen.objectName(), ScreenName(id));
        EXPECT_EQ(screen.windowTitle(), caption);
        EXPECT_EQ(screen.size(), QSize(741, 527)) << ScreenName(id).toStdString();
    }
}

// One button as it should appear: the position is relative to the screen, and the last field is
// the font size in points, not twips.
struct ButtonFacts {
    ScreenId screen;
    const char* button;
    const char* caption;
    int left, top, width, height;  // twips
    double points;
};

TEST_F(ScreensTest, TitleAndMenuButtonsHaveTheirCaptionsPlacesAndFonts) {
    const ButtonFacts buttons[] = {
        {ScreenId::Form2, "Command1", "Salir", 1080, 5880, 3495, 975, 12},
        {ScreenId::Form2, "Command2", "Continuar", 6720, 5880, 3495, 975, 12},
        {ScreenId::Form1, "Command1", "Cuadrados Medios", 960, 2280, 3135, 615, 8.25},
        {ScreenId::Form1, "Command2", "Productos Medios", 960, 3360, 3135, 615, 8.25},
        {ScreenId::Form1, "Command3", "Multiplicador Constante", 960, 4440, 3135, 615, 8.25},
        {ScreenId::Form1, "Command4", "Lineal", 960, 5520, 3135, 615, 8.25},
        {ScreenId::Form1, "Command5", "Congruencial Multiplicativo", 7080, 2280, 3135, 615, 8.25},
        {ScreenId::Form1, "Command6", "Congruencial Aditivo", 7080, 3360, 3135, 615, 8.25},
        {ScreenId::Form1, "Command7", "Congruencial Cuadrático", 7080, 4440, 3135, 615, 8.25},
        {ScreenId::Form1, "Command8", "BLum, Blum y Shub", 7080, 5520, 3135, 615, 8.25},
        {ScreenId::Form1, "Command9", "Regresar", 4320, 6600, 2535, 735, 12},
    };
    for (const ButtonFacts& facts : buttons) {
        SCOPED_TRACE(ScreenName(facts.screen).toStdString() + " " + facts.button);
        QPushButton* button = Button(Screen(facts.screen), facts.button);
        // A missing button ends the test here, before the pointer is used below. The later checks
        // are EXPECTs, so one wrong caption does not hide a wrong place or font.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(facts.caption));
        EXPECT_EQ(button->geometry(), PxRect(facts.left, facts.top, facts.width, facts.height));
        // pointSizeF() returns -1 for a font whose size was set in pixels, so this also requires
        // the size to have been given in points.
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), facts.points);
    }
    // The table above proves that the listed buttons exist; these counts prove that there are no
    // others. A button added to either screen needs a new row and a higher count.
    EXPECT_EQ(Screen(ScreenId::Form2).findChildren<QPushButton*>().size(), 2);
    EXPECT_EQ(Screen(ScreenId::Form1).findChildren<QPushButton*>().size(), 9);
}

// Label1 and Label3 are checked for place, font and having some text at all, while Label2, the
// program's title, is also checked for its exact wording and colour.
TEST_F(ScreensTest, TitleScreenShowsItsLabelsAndPicture) {
    QWidget& title = Screen(ScreenId::Form2);
    struct LabelFacts {
        const char* name;
        int left, top, width, height;
        double points;
    };
    const LabelFacts labels[] = {{"Label1", 2760, 2160, 5775, 1455, 18},
                                 {"Label2", 1680, 3960, 7935, 615, 24},
                                 {"Label3", 2640, 4920, 6135, 615, 18}};
    for (const LabelFacts& facts : labels) {
        SCOPED_TRACE(facts.name);
        auto* label = title.findChild<QLabel*>(facts.name);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->geometry(), PxRect(facts.left, facts.top, facts.width, facts.height));
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), facts.points);
        // testFlag looks at the horizontal centring alone, so a label may combine it with any
        // vertical alignment.
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
    }
    auto* programTitle = title.findChild<QLabel*>("Label2");
    EXPECT_EQ(programTitle->text(), "\"Generación de Velmora\"");
    EXPECT_EQ(programTitle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The blue must belong to the title itself. If it were set for the whole screen, Label1 would
    // take it on as well and fail here.
    EXPECT_NE(title.findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));

    const std::pair<ScreenId, QRect> pictures[] = {
        {ScreenId::Form2, PxRect(4680, 120, 2040, 1800)},
        {ScreenId::Form1, PxRect(4560, 240, 2040, 1800)}};
    for (const auto& [id, geometry] : pictures) {
        auto* picture = Screen(id).findChild<QLabel*>("Image1");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->geometry(), geometry);
        EXPECT_TRUE(picture->hasScaledContents());
        // This is the size of the stored picture, not of the label. The label is 136 by 120 pixels
        // (2040 and 1800 twips), so scaled contents are what make the 162 by 142 picture fit
        // without being cut.
        EXPECT_EQ(picture->pixmap().size(), QSize(162, 142));
    }
}

// Five captions are the same on the method screens; those of Command3 and Command7 vary and come
// from the facts of each screen.
TEST_F(ScreensTest, MethodScreenButtonsHaveTheirCaptions) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        QWidget& screen = Screen(facts.id);
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        const std::pair<const char*, const char*> captions[] = {
            {"Command1", "Regresar"},           {"Command2", "Generar Números"},
            {"Command3", facts.periodCaption},  {"Command4", "Prueba de Medias"},
            {"Command5", "Prueba de Varianza"}, {"Command6", "Prueba Chi-cuadrada"},
            {"Command7", facts.exportCaption}};
        for (const auto& [name, caption] : captions) {
            ASSERT_NE(Button(screen, name), nullptr) << name;
            EXPECT_EQ(Button(screen, name)->text(), QString::fromUtf8(caption)) << name;
        }
        // The count covers nested children as well, so a push button inside a panel or a window
        // owned by the screen would raise it above seven.
        EXPECT_EQ(screen.findChildren<QPushButton*>().size(), 7);
    }
}

// The list, the boxes and the two lower buttons have fixed sizes, while their positions come from
// the facts of each screen. The right column is tested separately, as offsets from the linear
// screen.
TEST_F(ScreensTest, MethodScreenLeftColumnsStandWhereTheLayoutPutsThem) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        QWidget& screen = Screen(facts.id);
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        EXPECT_EQ(List(screen)->geometry(), PxRect(facts.listLeft, facts.listTop, 3855, 2055));
        for (const InputFacts& input : facts.inputs) {
            SCOPED_TRACE(input.box);
            QLineEdit* box = Box(screen, input.box);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->geometry(), PxRect(facts.boxLeft, input.top, 1815, 375));
            QLabel* label = BuddyOf(screen, box);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(input.caption));
            // The label takes its top and its height of 25 pixels from the box's row; its left
            // edge and width are its own.
            EXPECT_EQ(label->geometry(), PxRect(input.labelLeft, input.top, input.labelWidth, 375));
        }
        EXPECT_EQ(Button(screen, "Command7")->geometry(),
                  PxRect(facts.exportLeft, facts.exportTop, 1815, 495));
        EXPECT_EQ(Button(screen, "Command1")->geometry(),
                  PxRect(facts.returnLeft, facts.returnTop, 2175, 735));
    }
}

// How each screen's right column is moved from the linear screen's.
struct Moves {
    ScreenId id;
    int buttons;      // generate, period and mean-test buttons
    int testButtons;  // variance-test and chi-square buttons
    int testButtonWidth;
    int boxes;  // boxes, labels and lines
    int periodBox;
    int allRows;         // vertical, every row
    int belowFirstLine;  // vertical, from the first line down
};

// The first row is the linear screen itself, hence its zeros. Each screen in MethodScreenFacts
// needs a row here, because the test dereferences the result of its search without comparing it
// with the end.
constexpr Moves MOVES[] = {
    {ScreenId::Form3, 0, 0, 1815, 0, 0, 0, 0},
    {ScreenId::Form4, 120, 0, 1815, 0, 0, 0, 0},
    {ScreenId::Form5, 240, -120, 2055, 120, 0, 0, 0},
    {ScreenId::Form6, 0, -120, 1815, 0, 0, 0, -120},
    {ScreenId::Form7, 120, 0, 1815, 0, 0, 120, 0},
    {ScreenId::Form8, 240, 120, 1815, 120, 120, 0, 0},
    {ScreenId::Form9, -360, -480, 1815, -480, -480, 0, 0},
    {ScreenId::Form10, -480, -600, 1815, -600, -600, 0, 0},
};

TEST_F(ScreensTest, MethodScreenRightColumnsAreTheLinearOneMoved) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        QWidget& screen = Screen(facts.id);
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        const Moves& moves = *std::find_if(std::begin(MOVES), std::end(MOVES),
                                           [&](const Moves& m) { return m.id == facts.id; });
        // Turns a top on the linear screen into the top on this one. The threshold is compared
        // with the linear top, before any move, and 1320 is the first line itself. On Form6 the
        // row at 720 stays and the line at 1320 goes to 1200; on Form7 both go down by 120, to 840
        // and 1440.
        const auto top = [&](int linearTop) {
            return linearTop + moves.allRows + (linearTop >= 1320 ? moves.belowFirstLine : 0);
        };

        const std::pair<const char*, QPoint> buttons[] = {
            {"Command2", {6360, 120}}, {"Command3", {6360, 720}}, {"Command4", {6360, 2880}}};
        for (const auto& [name, at] : buttons) {
            EXPECT_EQ(Button(screen, name)->geometry(),
                      PxRect(at.x() + moves.buttons, top(at.y()), 1815, 375))
                << name;
        }
        const std::pair<const char*, QPoint> testButtons[] = {{"Command5", {6480, 5520}},
                                                              {"Command6", {6480, 7320}}};
        for (const auto& [name, at] : testButtons) {
            // The width comes from the table because Form5 has wider test buttons: there Command5
            // starts at 6480 - 120 = 6360 twips, pixel 424, and is 2055 twips or 137 pixels wide.
            EXPECT_EQ(Button(screen, name)->geometry(),
                      PxRect(at.x() + moves.testButtons, top(at.y()), moves.testButtonWidth, 375))
                << name;
        }

        // The period box has an offset of its own because it does not follow the other boxes on
        // each screen: on Form5 it stays at 8760 twips, pixel 584, while the boxes below it move
        // to 8880, pixel 592.
        EXPECT_EQ(Box(screen, facts.periodBox)->geometry(),
                  PxRect(8760 + moves.periodBox, top(720), 1815, 375));
        const std::pair<const char*, int> boxes[] = {
            {facts.acceptanceBox, 1560}, {MEAN_BOX, 2160},
            {facts.meanResultBox, 2880}, {VARIANCE_BOX, 3720},
            {LOWER_LIMIT_BOX, 4320},     {UPPER_LIMIT_BOX, 4920},
            {VARIANCE_RESULT_BOX, 5520}, {CHI_THEORETICAL_BOX, 6360},
            {CHI_COMPUTED_BOX, 6840},    {CHI_RESULT_BOX, 7320}};
        for (const auto& [name, linearTop] : boxes) {
            ASSERT_NE(Box(screen, name), nullptr) << name;
            EXPECT_EQ(Box(screen, name)->geometry(),
                      PxRect(8760 + moves.boxes, top(linearTop), 1815, 375))
                << name;
        }

        // A label may stand up to 360 twips further right and be up to 480
        // narrower, in the row of its box.
        struct LabelFacts {
            const char* caption;
            const char* box;
            int left, top, width, height;
        };
        const LabelFacts labels[] = {
            {"Nivel de Aceptación", facts.acceptanceBox, 6240, 1680, 1935, 255},
            {"Promedio", MEAN_BOX, 6240, 2280, 1935, 255},
            {"Varianza", VARIANCE_BOX, 6360, 3720, 1935, 255},
            {"Límite Inferior", LOWER_LIMIT_BOX, 6360, 4320, 1935, 375},
            {"Límite Superior", UPPER_LIMIT_BOX, 6360, 4920, 1935, 375},
            {"Chi-Cuadrada Teórica", CHI_THEORETICAL_BOX, 6120, 6360, 2415, 255},
            {"Chi-Cuadrada Exp", CHI_COMPUTED_BOX, 6120, 6840, 2415, 255}};
        // Labels are looked up by caption and then compared with the expected box through the
        // buddy, so two labels swapped between their boxes fail even when both stand in plausible
        // places.
        for (const LabelFacts& expected : labels) {
            SCOPED_TRACE(expected.caption);
            QLabel* label = LabelWithText(screen, QString::fromUtf8(expected.caption));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->buddy(), Box(screen, expected.box));
            const QRect at = label->geometry();
            const int left = Px(expected.left + moves.boxes);
            // On the linear screen «Nivel de Aceptación» may start between pixels 416 and 440 and
            // be 97 to 129 pixels wide. The leeway is horizontal only: top, height and font size
            // must match exactly.
            EXPECT_GE(at.x(), left);
            EXPECT_LE(at.x(), left + Px(360));
            EXPECT_LE(at.width(), Px(expected.width));
            EXPECT_GE(at.width(), Px(expected.width - 480));
            EXPECT_EQ(at.y(), Px(top(expected.top)));
            EXPECT_EQ(at.height(), Px(expected.height));
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
        }

        const std::pair<const char*, int> lines[] = {
            {"Line1", 1320}, {"Line2", 3480}, {"Line3", 6120}};
        for (const auto& [name, y] : lines) {
            auto* line = screen.findChild<QFrame*>(name);
            ASSERT_NE(line, nullptr) << name;
            EXPECT_EQ(line->frameShape(), QFrame::HLine);
            const int from = Px(6000 + moves.boxes);
            const int to = Px(10800 + moves.boxes);
            EXPECT_EQ(line->y(), Px(top(y))) << name;
            // The third line of the last three screens may differ at one end.
            const int slack =
                std::string_view(name) == "Line3" && facts.id >= ScreenId::Form8 ? Px(240) : 0;
            const int fromError = std::abs(line->x() - from);
            // The right end is x plus width, since QRect::right() would give one pixel less.
            const int toError = std::abs(line->x() + line->width() - to);
            // The smaller error must be zero, so one end is always exact, and only the other may
            // use the slack of 16 pixels. With ends expected at 408 and 728, a line from 408 to
            // 736 passes on Form8, but one shifted whole by 8 pixels fails.
            EXPECT_EQ(std::min(fromError, toError), 0) << name;
            EXPECT_LE(std::max(fromError, toError), slack) << name;
        }
    }
}

TEST_F(ScreensTest, MiddleSquareScreenHasALineAlongItsTopEdge) {
    QWidget& screen = Screen(ScreenId::Form7);
    int topLines = 0;
    for (QFrame* frame : screen.findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        // QLabel and other framed controls are QFrames too, so the shape picks out the lines. The
        // zero top then leaves out the three lines of the right column, which stand lower.
        if (frame->frameShape() == QFrame::HLine && frame->y() == 0) {
            ++topLines;
            EXPECT_EQ(frame->x(), 0);
            EXPECT_EQ(frame->width(), Px(4800));
        }
    }
    EXPECT_EQ(topLines, 1);
}

struct FontFacts {
    ScreenId screen;
    const char* control;
    double points;
};

TEST_F(ScreensTest, ControlsUseTheirFontSizes) {
    const FontFacts facts[] = {
        {ScreenId::Form3, "Text4", 8.25},
        {ScreenId::Form3, "Text5", 8.25},
        {ScreenId::Form3, "Command7", 8.25},
        {ScreenId::Form3, "Command1", 12},
        {ScreenId::Form3, "Command2", 8.25},
        {ScreenId::Form3, "Text6", 8.25},
        {ScreenId::Form3, "Command6", 8.25},
        // The additive screen's own default is 12 pt, its test buttons 9.75.
        {ScreenId::Form5, "Text4", 8.25},
        {ScreenId::Form5, "Text5", 8.25},
        {ScreenId::Form5, "Text7", 8.25},
        {ScreenId::Form5, "Command2", 8.25},
        {ScreenId::Form5, "Command3", 8.25},
        {ScreenId::Form5, "Command7", 8.25},
        {ScreenId::Form5, "Command1", 12},
        {ScreenId::Form5, "Text8", 12},
        {ScreenId::Form5, "Text17", 12},
        {ScreenId::Form5, "Text18", 12},
        {ScreenId::Form5, "Text12", 12},
        {ScreenId::Form5, "Command4", 9.75},
        {ScreenId::Form5, "Command5", 9.75},
        {ScreenId::Form5, "Command6", 9.75},
        {ScreenId::Form7, "Text1", 8.25},
        {ScreenId::Form10, "Command1", 12},
    };
    for (const FontFacts& fact : facts) {
        // Looked up as a plain QWidget so that one table can hold boxes, lists and buttons alike.
        QWidget* control = Screen(fact.screen).findChild<QWidget*>(fact.control);
        ASSERT_NE(control, nullptr) << fact.control;
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), fact.points)
            << ScreenName(fact.screen).toStdString() << " " << fact.control;
    }
    // Input labels are 12 pt except on the middle-product screen.
    for (const MethodFacts& method : MethodScreenFacts()) {
        QWidget& screen = Screen(method.id);
        // Form8 is the middle-product screen, whose input labels use the smaller size.
        const double expected = method.id == ScreenId::Form8 ? 8.25 : 12;
        for (const InputFacts& input : method.inputs) {
            EXPECT_DOUBLE_EQ(BuddyOf(screen, Box(screen, input.box))->font().pointSizeF(), expected)
                << ScreenName(method.id).toStdString() << " " << input.box;
        }
    }
}

TEST_F(ScreensTest, EveryCaptionFitsItsControlInTheResolvedFont) {
    for (ScreenId id : ALL_SCREENS) {
        for (QWidget* control : Controls(Screen(id))) {
            const std::string where =
                ScreenName(id).toStdString() + " " + control->objectName().toStdString();
            // QFontInfo reports the font really in use, whereas QFont would repeat the family
            // asked for even when it is not installed. The widths measured below mean little if
            // another font has been substituted.
            EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans") << where;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
            if (auto* button = qobject_cast<QPushButton*>(control)) text = button->text();
            // Boxes, lists and lines leave the text empty, so for them the font family is the only
            // thing checked.
            if (text.isEmpty()) continue;
            const QFontMetrics metrics(control->font());
            const QRect room = control->contentsRect();
            if (where == "Form2 Label1") {
                // The maker's label alone wraps over several lines.
                const QRect needed =
                    metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignHCenter, text);
                EXPECT_LE(needed.width(), room.width()) << where;
                EXPECT_LE(needed.height(), room.height()) << where;
            } else {
                EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << where;
                EXPECT_LE(metrics.height(), room.height()) << where;
            }
        }
    }
}

// The title screen and the menu go in visual order. A method screen goes
// from the list through the inputs top to bottom to «Generar Números», down
// the right column, then to the export and to «Regresar»: Tab after the last
// input and Enter generate, and never export.
TEST_F(ScreensTest, KeyboardOrderRunsFromTheInputsThroughTheChecksToTheButtons) {
    const auto focusChain = [](QWidget& screen) {
        std::vector<QWidget*> chain;
        // The focus chain is a ring that holds children of any focus policy, so the walk ends on
        // coming back to the screen. The filter then keeps direct children that accept Tab, which
        // drops plain labels and the inner widgets of compound controls.
        for (QWidget* next = screen.nextInFocusChain(); next != &screen;
             next = next->nextInFocusChain()) {
            if (next->parentWidget() == &screen && (next->focusPolicy() & Qt::TabFocus))
                chain.push_back(next);
        }
        return chain;
    };
    const auto names = [](const std::vector<QWidget*>& widgets) {
        QStringList list;
        for (const QWidget* widget : widgets) list << widget->objectName();
        return list;
    };
    EXPECT_EQ(names(focusChain(Screen(ScreenId::Form2))), (QStringList{"Command2", "Command1"}));
    EXPECT_EQ(names(focusChain(Screen(ScreenId::Form1))),
              (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                           "Command7", "Command8", "Command9"}));
    for (const MethodFacts& facts : MethodScreenFacts()) {
        QWidget& screen = Screen(facts.id);
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        const std::vector<QWidget*> chain = focusChain(screen);
        std::vector<QWidget*> rightColumn;
        // Half the width is pixel 370. The leftmost right-column buttons, on Form10, start at 5880
        // twips, pixel 392, so they are still counted as right.
        std::copy_if(chain.begin(), chain.end(), std::back_inserter(rightColumn),
                     [&screen](const QWidget* widget) { return widget->x() > screen.width() / 2; });
        // The expected order is worked out from what the user sees: by row, then from left to
        // right within a row. Command3 thus comes before the period box beside it. Rows count as
        // equal only when their tops match to the pixel.
        std::sort(rightColumn.begin(), rightColumn.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        ASSERT_FALSE(rightColumn.empty());
        EXPECT_EQ(rightColumn.front()->objectName(), "Command2");
        QStringList expected{"Text4"};
        for (const InputFacts& input : facts.inputs) expected << input.box;
        // Command7 and Command1 are added by hand, so they must stand in the left half; in the
        // right half they would appear twice in the expected list.
        expected << names(rightColumn) << "Command7" << "Command1";
        EXPECT_EQ(names(chain), expected);
        // The 8 stands for the list and the seven buttons. Comparing with the number of line edits
        // catches a box that Tab cannot reach.
        EXPECT_EQ(chain.size(), screen.findChildren<QLineEdit*>().size() + 8u);
        ASSERT_NE(screen.focusWidget(), nullptr);
        // The list comes first in the chain, but the screen must open with the focus on Text5, so
        // that typing can start at once.
        EXPECT_EQ(screen.focusWidget()->objectName(), "Text5");
    }
}

// What a screen reader announces: the name Qt's accessibility gives each
// control, from its own accessible name, its label's buddy or its caption.
QString SpokenName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // A control without an accessibility interface gives an empty name, which the callers report
    // as a failed comparison instead of a crash.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(ScreensTest, EveryBoxPictureAndButtonHasANameForScreenReaders) {
    for (ScreenId id : ALL_SCREENS) {
        QWidget& screen = Screen(id);
        QSet<QString> boxNames;
        int boxes = 0;
        for (QWidget* control : Controls(screen)) {
            const std::string where =
                ScreenName(id).toStdString() + " " + control->objectName().toStdString();
            const QString spoken = SpokenName(control);
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
                EXPECT_FALSE(spoken.isEmpty()) << where;
                boxNames.insert(spoken);
                ++boxes;
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_FALSE(button->text().isEmpty()) << where;
                // The spoken name must be the caption itself, so a separate accessible name that
                // differs from what the button shows fails.
                EXPECT_EQ(spoken, button->text()) << where;
            } else if (auto* label = qobject_cast<QLabel*>(control);
                       label && label->text().isEmpty() && label->objectName() != "HintLine") {
                // Only the pictures are labels without text, but for the
                // hint line, hidden while no hint stands.
                EXPECT_FALSE(label->pixmap().isNull()) << where;
                EXPECT_FALSE(spoken.isEmpty()) << where;
            }
        }
        // No two boxes of a screen sound alike.
        EXPECT_EQ(boxNames.size(), boxes) << ScreenName(id).toStdString();
    }
}

TEST_F(ScreensTest, MethodScreenBoxesAreNamedAfterTheirLabelsAndTests) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        QWidget& screen = Screen(facts.id);
        SCOPED_TRACE(ScreenName(facts.id).toStdString());
        EXPECT_EQ(SpokenName(List(screen)), "Números generados");
        // The expected name of CHI_COMPUTED_BOX differs from the caption of its buddy,
        // «Chi-Cuadrada Exp», so it cannot come from that label. The result boxes are told apart
        // by the test they belong to.
        const std::pair<const char*, const char*> names[] = {
            {facts.periodBox, "Período"},
            {facts.acceptanceBox, "Nivel de Aceptación"},
            {MEAN_BOX, "Promedio"},
            {facts.meanResultBox, "Resultado de la prueba de medias"},
            {VARIANCE_BOX, "Varianza"},
            {LOWER_LIMIT_BOX, "Límite Inferior"},
            {UPPER_LIMIT_BOX, "Límite Superior"},
            {VARIANCE_RESULT_BOX, "Resultado de la prueba de varianza"},
            {CHI_THEORETICAL_BOX, "Chi-Cuadrada Teórica"},
            {CHI_COMPUTED_BOX, "Chi-Cuadrada calculada"},
            {CHI_RESULT_BOX, "Resultado de la prueba chi-cuadrada"}};
        for (const auto& [box, name] : names) {
            EXPECT_EQ(SpokenName(Box(screen, box)), QString::fromUtf8(name)) << box;
        }
        for (const InputFacts& input : facts.inputs) {
            // The spoken name is a separate field from the visible caption, so the two may differ
            // for an input.
            EXPECT_EQ(SpokenName(Box(screen, input.box)), QString::fromUtf8(input.spokenName))
                << input.box;
        }
    }
}

TEST_F(ScreensTest, MiddleProductSeedBoxesAreMembersOneAndTwoOfTheirArrays) {
    QWidget& screen = Screen(ScreenId::Form8);
    // toInt() gives 0 when the property is missing, so expecting 1 and 2 also proves that it has
    // been set on both boxes.
    EXPECT_EQ(Box(screen, "Text5")->property("index").toInt(), 1);
    EXPECT_EQ(Box(screen, "Text2")->property("index").toInt(), 2);
}

}  // namespace
