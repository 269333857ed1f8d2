// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_screens.h"

#include "exercise/menu_logic.h"
#include "exercise/session.h"
#include "ui/accessibility.h"
#include "ui/builders.h"
#include "ui/help_texts.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QShortcut>

namespace velmora::ui {

// Every child is placed in design units on design_root(), and embed_design() is called only after
// the whole design exists.
Splash_screen::Splash_screen() : Design_stage(QSize(640, 480), Qt::white)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Velmora"));
    setAccessibleName(QCoreApplication::translate("Velmora", "Velmora, welcome"));
    QWidget* root = design_root();
    // The photograph fades out under the heading, which stays on top.
    Make_picture(root, QStringLiteral("Image1"), {-8, 66, 493, 278}, QStringLiteral("splash_bench"));
    Make_picture(root, QStringLiteral("Splash_page_heading_picture"), {92, 2, 463, 72}, QStringLiteral("splash_heading"));
    Make_picture(root, QStringLiteral("Image3"), {95, 384, 76, 48}, QStringLiteral("splash_logo"));
    Make_picture(root, QStringLiteral("Image2"), {8, 428, 245, 17}, QStringLiteral("splash_small_print"));
    // Beyond the 640 x 480 design: seen on wide screens only.
    Design_stage::show_only_whole(
        Make_picture(root, QStringLiteral("Splash_wide_panel"), {640, 0, 214, 480}, QStringLiteral("splash_wide_panel")));
    // The topics are a plain label, aligned top-left so the line breaks inside the text set its
    // layout.
    auto* topics = Make_label(root, QStringLiteral("Memo1"), { 492, 117, 145, 184 },
        QCoreApplication::translate("Velmora",
            "TOPICS:\n\n(1) Troubleshooting DC Power\nSupply Circuits using:\n"
            "Voltmeters and Ohmmeters\n\n(2) Troubleshooting DC Power\n"
            "Supply Circuits using:\nOscilloscopes and Ohmmeters\n\n"
            "(3) Measurements on \nfunctional DC Power Supply \nCircuits "),
        Ui_font(11), Navy, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    // A disabled widget is drawn from its palette's Disabled group, so that group is changed next.
    topics->setEnabled(false);
    // A disabled memo keeps its navy lettering.
    QPalette pal = topics->palette();
    // Only the Disabled group's WindowText role is changed; every other role keeps the palette it
    // inherited.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Navy);
    topics->setPalette(pal);
    // connect_to finds this button by the object name "Agree_Button", so the two names must stay
    // the same.
    auto* agree = Make_button(root, QStringLiteral("Agree_Button"), { 481, 397, 102, 26 },
        QCoreApplication::translate("Velmora", "CONTINUE"), Ui_font(11));
    Set_colours(agree, Navy);
    agree->setDefault(true);
    set_first_focus(agree);
    embed_design();
}

// The lambda holds session by reference, so the Session must outlive this screen. If the button's
// name no longer matches, findChild returns null and no connection is made.
void Splash_screen::connect_to(Session& session)
{
    connect(design_root()->findChild<QPushButton*>(QStringLiteral("Agree_Button")), &QPushButton::clicked, this,
            [&session] { session.continue_from_splash(); });
}

// timer_ is parented to the screen, which owns and deletes it.
Menu_screen::Menu_screen() : Design_stage(QSize(640, 480), Silver), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Velmora"));
    setAccessibleName(QCoreApplication::translate("Velmora", "Velmora, exercise menu"));
    QWidget* root = design_root();
    // Children without a font of their own inherit this bold 13-point font.
    root->setFont(Ui_font(13, true));

    // The small mark lies under the title, which must stay readable.
    Make_picture(root, QStringLiteral("Image5"), {199, 6, 36, 38}, QStringLiteral("menu_small_mark"));
    const QString title = QStringLiteral("Velmora  !");
    // The lettering starts clear of the logo box; the mark's badge sits in the gap before the "!".
    // Shadow and highlight copies of the title are read once, as the title.
    QLabel* const headings[] = {
        Make_label(root, QStringLiteral("Main_heading_one"), {74, 11, 421, 37}, title, Ui_font(32, true), Gray),
        Make_label(root, QStringLiteral("Main_heading_two"), {72, 9, 421, 37}, title, Ui_font(32, true), Qt::white),
        Make_label(root, QStringLiteral("Main_heading_three"), {73, 10, 421, 37}, title, Ui_font(32, true), Qt::black)};
    // All three copies get the same indent so that their offsets of one pixel stay exact.
    for (QLabel* heading : headings)
        heading->setIndent(12);
    // The grey copy at (74, 11) and the white one at (72, 9) are hidden from assistive tools. The
    // black copy at (73, 10) is created last, so it is stacked on top and is the one read.
    Set_decorative(headings[0]);
    Set_decorative(headings[1]);
    // Created after the headings, the logo is stacked above their left ends.
    Make_picture(root, QStringLiteral("logo1"), {6, 5, 72, 48}, QStringLiteral("menu_logo"));
    // Beyond the 640 x 480 design: seen on wide screens only.
    Design_stage::show_only_whole(
        Make_picture(root, QStringLiteral("Menu_wide_panel"), {640, 0, 214, 480}, QStringLiteral("menu_wide_panel")));

    // The four raised bevels frame the four groups of three exercise buttons. Bevel5, built with
    // false, is the tall frame behind the column of side buttons at x 559.
    const struct {
        const char* name;
        QRect place;
    } bevels[] = {{"Bevel1", {8, 56, 261, 109}}, {"Bevel2", {276, 56, 273, 109}}, {"Bevel3", {8, 172, 261, 108}},
                  {"Bevel4", {277, 172, 273, 108}}};
    for (const auto& b : bevels)
        (new Bevel(root, QString::fromLatin1(b.name), true))->setGeometry(b.place);
    (new Bevel(root, QStringLiteral("Bevel5"), false))->setGeometry(556, 56, 78, 177);

    Make_picture(root, QStringLiteral("Image2"), {44, 60, 197, 17}, QStringLiteral("title_voltmeter_troubleshooting"));
    Make_picture(root, QStringLiteral("Image1"), {299, 60, 233, 17}, QStringLiteral("title_scope_troubleshooting"));
    Make_picture(root, QStringLiteral("Image3"), {12, 174, 254, 17}, QStringLiteral("title_voltmeter_practice"));
    Make_picture(root, QStringLiteral("Image4"), {278, 175, 273, 16}, QStringLiteral("title_scope_practice"));

    // There are three rows for each group, in the order top-left, top-right, bottom-left,
    // bottom-right. Button i takes places[i], so Exercise_buttons() must list no more than twelve
    // entries, in this group order.
    const QPoint places[] = {{40, 78},   {40, 106},  {40, 134},  {308, 78},  {308, 106}, {308, 134},
                             {40, 194},  {40, 222},  {40, 250},  {308, 194}, {308, 222}, {308, 250}};
    const char* captions[] = { QT_TRANSLATE_NOOP("Velmora", "Half-wave DC power supply"),
        QT_TRANSLATE_NOOP("Velmora", "Full-wave DC power supply"),
        QT_TRANSLATE_NOOP("Velmora", "Bridge type DC power supply") };
    // i picks both the place and the caption. Each group repeats the three captions, so for
    // example i = 4 gives (308, 106) and "Full-wave DC power supply".
    int i = 0;
    for (const auto& b : Exercise_buttons()) {
        // The object name is built from the entry's button text, and connect_to looks the button
        // up by that same name.
        auto* button = Make_button(root, QString::fromLatin1(b.button.data(), static_cast<qsizetype>(b.button.size())),
            QRect(places[i], QSize(201, 25)), QCoreApplication::translate("Velmora", captions[i % 3]), Ui_font(11));
        // The four groups of buttons share their captions; the name says
        // which instrument and which kind of exercise.
        const QString kind = b.practice
            ? (b.voltmeter ? QCoreApplication::translate("Velmora", "%1, measurement practice with the voltmeter")
                           : QCoreApplication::translate("Velmora", "%1, measurement practice with the oscilloscope"))
            : (b.voltmeter ? QCoreApplication::translate("Velmora", "%1, troubleshooting with the voltmeter")
                           : QCoreApplication::translate("Velmora", "%1, troubleshooting with the oscilloscope"));
        // For example, an entry with practice true and voltmeter false, captioned "Bridge type DC
        // power supply", is read as "Bridge type DC power supply, measurement practice with the
        // oscilloscope".
        button->setAccessibleName(kind.arg(QCoreApplication::translate("Velmora", captions[i % 3])));
        // heading.data() is passed as a C string to translate, so the heading's text must end in a
        // NUL.
        button->setAccessibleDescription(QCoreApplication::translate("Velmora", b.heading.data()));
        // Only the first button built takes the first focus.
        if (i == 0)
            set_first_focus(button);
        ++i;
    }

    // These object names are the ones connect_to looks up to reach Session's exit and information
    // actions.
    const struct {
        const char* name;
        QPoint place;
        const char* art;
        const char* words;
    } glyphs[]
        = { { "Quit_Return_to_Windows", { 559, 65 }, "glyph_exit", QT_TRANSLATE_NOOP("Velmora", "Exit Program") },
              { "BitBtn1", { 559, 123 }, "glyph_information", QT_TRANSLATE_NOOP("Velmora", "Information") },
              { "BitBtn3", { 559, 179 }, "glyph_instructions", QT_TRANSLATE_NOOP("Velmora", "Instructions") } };
    for (const auto& g : glyphs) {
        auto* b = new Glyph_button(root, QString::fromLatin1(g.name), QString::fromLatin1(g.art), false);
        b->setGeometry(QRect(g.place, QSize(72, 45)));
        b->setAccessibleName(QCoreApplication::translate("Velmora", g.words));
        // The button shows only its art, so the same words serve as both the spoken name and the
        // tooltip.
        b->setToolTip(QCoreApplication::translate("Velmora", g.words));
    }

    // The student's own results, below the side buttons.
    auto* results = new Glyph_button(root, QStringLiteral("my_results_button"), QStringLiteral("glyph_results"), false);
    results->setGeometry(559, 236, 72, 45);
    results->setAccessibleName(QCoreApplication::translate("Velmora", "My results"));
    results->setToolTip(QCoreApplication::translate("Velmora", "My results"));
    // What the record's state means for the student's results, when it matters.
    auto* status = Make_label(root, QStringLiteral("record_status_label"), { 330, 6, 304, 44 }, {}, Ui_font(10, true),
        Navy, QColor(), Qt::AlignRight | Qt::AlignVCenter);
    status->setWordWrap(true);
    status->hide();

    // The panel's rectangle runs from y 282 to 592, below the 480-point design height.
    auto* bottom = Make_panel(root, QStringLiteral("Menu_picture_panel"), {-1, 282, 620, 310}, Silver);
    Make_picture(bottom, QStringLiteral("Picture_at_bottom"), {0, 12, 384, 233}, {});
    Make_picture(bottom, QStringLiteral("Overlay_picture_of_bridge"), {198, 34, 113, 151}, {});
    Make_picture(bottom, QStringLiteral("Full_wave_overlay"), {185, 27, 129, 140}, {});
    Make_picture(bottom, QStringLiteral("Part_one"), {394, 7, 211, 213}, QStringLiteral("menu_ohmmeter_part"));
    Make_picture(bottom, QStringLiteral("wires"), {380, 35, 73, 169}, QStringLiteral("menu_wires"));
    Make_picture(bottom, QStringLiteral("Image7"), {400, 184, 73, 113}, QStringLiteral("menu_terminal_block"));
    // Both spots sit at the same point, (555, 118).
    Make_picture(bottom, QStringLiteral("Blue_spot"), {555, 118, 15, 14}, QStringLiteral("blue_spot"));
    Make_picture(bottom, QStringLiteral("red_spot_image"), {555, 118, 11, 12}, QStringLiteral("red_spot"));

    // The memos are children of root, not of this panel. Because they are created later, they lie
    // above it, inside its bevel.
    auto* panel = Make_panel(root, QStringLiteral("Panel_for_memo"), {39, 61, 596, 353}, Silver);
    (new Bevel(panel, QStringLiteral("Bevel6"), true))->setGeometry(7, 6, 582, 340);
    (new Bevel(panel, QStringLiteral("Bevel7"), false))->setGeometry(152, 14, 278, 22);
    (new Bevel(panel, QStringLiteral("Bevel9"), true))->setGeometry(157, 18, 21, 13);
    (new Bevel(panel, QStringLiteral("Bevel10"), true))->setGeometry(402, 18, 21, 13);
    (new Bevel(panel, QStringLiteral("Bevel11"), false))->setGeometry(60, 303, 471, 36);
    // The heading fills the room between the two small bevels: some
    // languages' headings are long ("Allgemeine Programminformationen").
    Make_label(panel, QStringLiteral("Memo_heading_label"), { 179, 17, 222, 19 },
        QCoreApplication::translate("Velmora", "Program Operating Instructions"), Ui_font(12, true), Qt::black,
        QColor(), Qt::AlignCenter);
    // connect_to wires this "BitBtn2" to Session::close_information.
    auto* close = new Glyph_button(panel, QStringLiteral("BitBtn2"), QStringLiteral("glyph_close"), false,
        QCoreApplication::translate("Velmora", "&Close"));
    close->setGeometry(247, 309, 97, 25);
    close->setFont(Ui_font(13, true));
    close->setAccessibleName(QCoreApplication::translate("Velmora", "Close"));
    panel->hide();

    // The lambda builds both information memos with the same geometry and behaviour; only the
    // name, text and background differ.
    const auto make_memo = [&](const QString& name, const QString& text, QColor background) {
        auto* memo = new QPlainTextEdit(text, root);
        memo->setObjectName(name);
        memo->setReadOnly(true);
        // These are root coordinates that fall inside the panel's inner bevel.
        memo->setGeometry(75, 103, 520, 257);
        memo->setFont(Ui_font(13));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab leaves the memo for the panel's Close button.
        memo->setTabChangesFocus(true);
        Set_colours(memo, Qt::black, background);
        // Only the name "Memo1" is read as the general information; any other name is read as the
        // operating instructions.
        memo->setAccessibleName(name == QStringLiteral("Memo1")
                ? QCoreApplication::translate("Velmora", "General Program Information")
                : QCoreApplication::translate("Velmora", "Program Operating Instructions"));
        memo->hide();
    };
    make_memo(QStringLiteral("Memo1"), General_information_text(), Aqua);
    make_memo(QStringLiteral("Memo2"), Operating_instructions_text(), QColor(0, 128, 128));
    // make_memo returns nothing, so Memo2 is looked up again by its name.
    auto* memo2 = root->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"));
    // This replaces the black lettering that make_memo set, giving white text on the same teal.
    Set_colours(memo2, Qt::white, QColor(0, 128, 128));

    timer_->setObjectName(QStringLiteral("Timer1"));
    // The interval is two seconds; nothing here starts the timer, and animation_timer() exposes it
    // to the code that does.
    timer_->setInterval(2000);
    embed_design();
}

void Menu_screen::connect_to(Session& session)
{
    QWidget* root = design_root();
    for (const auto& b : Exercise_buttons()) {
        // The name is built the same way as in the constructor, so each lookup finds the button
        // made for the same entry.
        auto* button = root->findChild<QPushButton*>(QString::fromLatin1(b.button.data(), static_cast<qsizetype>(b.button.size())));
        // The lambda keeps a reference to b, so the entries of Exercise_buttons() must live as
        // long as this connection.
        connect(button, &QPushButton::clicked, this, [&session, &b] { session.start_exercise(b); });
    }
    connect(root->findChild<QAbstractButton*>(QStringLiteral("Quit_Return_to_Windows")), &QAbstractButton::clicked, this,
            [&session] { session.exit_program(); });
    // "BitBtn1" (Information) passes true and "BitBtn3" (Instructions) passes false to the same
    // Session call.
    connect(root->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")), &QAbstractButton::clicked, this,
            [&session] { session.show_information(true); });
    connect(root->findChild<QAbstractButton*>(QStringLiteral("BitBtn3")), &QAbstractButton::clicked, this,
            [&session] { session.show_information(false); });
    connect(root->findChild<QAbstractButton*>(QStringLiteral("my_results_button")), &QAbstractButton::clicked, this,
            [&session] { session.show_my_results(); });
    connect(root->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")), &QAbstractButton::clicked, this,
            [&session] { session.close_information(); });
    // Escape closes the open information panel, as its "Close" button does.
    auto* close_panel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut fires only while the focus is inside this screen, so Escape on other screens is
    // left to them.
    close_panel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(close_panel, &QShortcut::activated, this, [&session] { session.close_information(); });
    // Every timeout, two seconds apart once the timer runs, asks Session to advance the menu
    // picture.
    connect(timer_, &QTimer::timeout, this, [&session] { session.animate_menu_picture(); });
}

// An empty status hides the label. Otherwise the text is both shown and used as the spoken name.
void Menu_screen::show_record_status(const QString& status)
{
    auto* label = design_root()->findChild<QLabel*>(QStringLiteral("record_status_label"));
    label->setText(status);
    label->setAccessibleName(status);
    label->setVisible(!status.isEmpty());
}

} // namespace velmora::ui
