// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/certificate_screen.h"

#include "exercise/certificate_texts.h"
#include "ui/builders.h"
#include "ui/certificate_printing.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include <cmath>

namespace velmora::ui {

// Example: a long format "HH:mm:ss (t)" loses " (t)" to the pattern and becomes "HH:mm:ss". A t
// inside a word such as "at" is not matched, because \b needs a word boundary on both sides of the
// run of t.
QString Long_time_format_without_zone(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop the zone field (t, tt, ttt, tttt) and any space or brackets around it.
    format.remove(QRegularExpression(QStringLiteral("\\s*\\(?\\bt+\\b\\)?")));
    // The pattern takes only the space before the zone, so trimming removes any space left at
    // either end once the zone is gone.
    return format.trimmed();
}

QString Short_date_format(const QLocale& locale)
{
    // The C locale's short date format is a long one, so a fixed month/day/two-digit-year format
    // without padding stands in.
    if (locale.language() == QLocale::C)
        return QStringLiteral("M/d/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

// Uses the system locale rather than the default one, so the certificate follows the machine's
// settings. Both texts are passed on to the session as std::string.
Session::Completion_stamp Completion_stamp_of(const QDateTime& local_time)
{
    const QLocale system = QLocale::system();
    return Session::Completion_stamp { system.toString(local_time.date(), Short_date_format(system)).toStdString(),
        system.toString(local_time.time(), Long_time_format_without_zone(system)).toStdString() };
}

namespace {
// Control_name's characters are read as Latin-1, using its size rather than a terminator.
QString Name(Control c)
{
    const auto n = Control_name(c);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// What a name box takes: printable characters only, at most the limit, and
// never half of a character that needs two code units.
QString Clean_name(const QString& typed)
{
    // Drops control characters (category Cc) and the Unicode line and paragraph separators, which
    // would otherwise break the one-line name onto the paper.
    QString clean;
    for (const QChar c : typed)
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            clean += c;
    // The limit counts UTF-16 code units, not characters.
    clean.truncate(static_cast<qsizetype>(Name_length_limit));
    // If the cut falls between the two halves of a pair, the lone first half is removed, so the
    // name ends up one unit shorter than the limit.
    if (!clean.isEmpty() && clean.back().isHighSurrogate())
        clean.chop(1);
    return clean;
}
} // namespace

Certificate_screen::Certificate_screen()
    : Design_stage(QSize(640, 480), Silver)
    , form_(new QWidget(this))
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QCoreApplication::translate("Velmora", "Certificate Printing"));
    setAccessibleName(QCoreApplication::translate("Velmora", "Certificate Printing"));
    form_->setObjectName(QStringLiteral("Certificate_form"));
    form_->setGeometry(Form_place);
    form_->setAutoFillBackground(true);
    Set_colours(form_, Qt::black, Qt::white);
    QWidget* root = form_;
    root->setFont(Ui_font(13, true));

    // Places are x, y, width and height in design units, relative to the form.
    Make_picture(root, QStringLiteral("Image1"), {13, 8, 389, 394}, QStringLiteral("certificate_background"));
    Make_picture(root, QStringLiteral("Image2"), {52, 108, 301, 37}, QStringLiteral("certificate_title"));
    Make_picture(root, QStringLiteral("Image3"), {317, 284, 61, 114}, QStringLiteral("certificate_rosette"));

    const QFont label_font = Ui_font(11, true);
    Make_label(root, QStringLiteral("Label_fixed_heading"), { 32, 212, 280, 14 },
        QCoreApplication::translate("Velmora", "Velmora Troubleshooting Exercise:"), label_font, Qt::black);
    // These labels start empty. print_copy fills them by object name through their "text"
    // property.
    const struct {
        Control control;
        QPoint place;
    } labels[] = {{Control::Label_Instrument_and_PS_Type, {33, 232}}, {Control::Label_Score_for_exercise, {32, 252}},
                  {Control::Label_time_on_task, {32, 272}},           {Control::Label_Date, {32, 292}},
                  {Control::Label_Time_of_day_completed, {32, 312}}};
    for (const auto& l : labels)
        Make_label(root, Name(l.control), QRect(l.place, QSize(330, 14)), {}, label_font, Qt::black);

    // setMaxLength stops typing past the limit, and Clean_name applies the same limit to text that
    // is pasted or filtered.
    auto* name = new QLineEdit(root);
    name->setObjectName(Name(Control::User_name_edit_box));
    name->setGeometry(28, 152, 337, 24);
    name->setFont(Ui_font(13, true));
    name->setMaxLength(static_cast<int>(Name_length_limit));
    name->setProperty("typing_limit", static_cast<int>(Name_length_limit));
    name->setAccessibleName(QCoreApplication::translate("Velmora", "Your name"));
    Set_colours(name, Qt::black, Qt::white);
    // textEdited fires only for the student's own edits, so the setText below does not run this
    // again. The cursor is clamped to the cleaned length: with the cursor at 6 and one character
    // dropped from a six-character text, it goes to 5.
    connect(name, &QLineEdit::textEdited, name, [name](const QString& typed) {
        const QString clean = Clean_name(typed);
        if (clean != typed) {
            const int cursor = std::min(name->cursorPosition(), static_cast<int>(clean.size()));
            name->setText(clean);
            name->setCursorPosition(cursor);
        }
    });

    Make_label(root, Name(Control::Memo_Please_type_your_name), { 32, 184, 353, 21 },
        QCoreApplication::translate("Velmora", "Please type your name in the area above. Then click OK."),
        Ui_font(11, true), Qt::black);
    auto* ok = new Glyph_button(root, Name(Control::OK_to_print_certificate), QStringLiteral("glyph_ok"), false,
        QCoreApplication::translate("Velmora", "OK"));
    ok->setGeometry(318, 206, 53, 29);
    ok->setFont(Ui_font(11));
    ok->setAccessibleName(QCoreApplication::translate("Velmora", "OK"));
    Make_button(root, Name(Control::Quit_without_printing), { 158, 352, 105, 24 },
        QCoreApplication::translate("Velmora", "Quit without printing"), Ui_font(11));
    // Empty on the live screen; print_copy writes the record code here.
    Make_label(root, Name(Control::Label_record_code), { 32, 332, 280, 14 }, {}, Ui_font(10), Qt::black);
    embed_design();
}

void Certificate_screen::set_backdrop(const QPixmap& picture)
{
    // update() schedules paintEvent to draw the new picture.
    backdrop_ = picture;
    update();
}

void Certificate_screen::paintEvent(QPaintEvent*)
{
    // With no backdrop this widget paints nothing of its own.
    if (backdrop_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Taken at the window's size; a resize stretches it until the next one.
    painter.drawPixmap(rect(), backdrop_);
}

void Certificate_screen::connect_to(Session& session)
{
    QWidget* root = form_;
    // Controls are found by the object names given in the constructor. Each call of connect_to
    // adds another set of connections, so a second call would run every action twice.
    connect(root->findChild<QAbstractButton*>(Name(Control::OK_to_print_certificate)), &QAbstractButton::clicked, this,
            [this, &session] {
                // The session decides whether printing may go ahead; when it returns false nothing
                // is printed.
                if (session.print_certificate())
                    print(session);
            });
    connect(root->findChild<QAbstractButton*>(Name(Control::Quit_without_printing)), &QAbstractButton::clicked, this,
            [&session] { session.quit_without_printing(); });
    // Escape leaves as a dialog's does: without printing.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works while focus is anywhere inside this screen, including the name box.
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, [&session] { session.quit_without_printing(); });
    auto* name = root->findChild<QLineEdit*>(Name(Control::User_name_edit_box));
    // Enter in the name box does the same as clicking OK.
    connect(name, &QLineEdit::returnPressed, this, [this, &session] {
        if (session.print_certificate())
            print(session);
    });
}

void Certificate_screen::print(Session& session)
{
    auto* name = form_->findChild<QLineEdit*>(Name(Control::User_name_edit_box));
    const Print_result result = print_form(QDateTime::currentDateTime());
    // print_form leaves the box with a transparent background, so the framed white look is
    // restored here for the screen.
    Set_colours(name, Qt::black, Qt::white);
    // The session hears the outcome before the student sees any message.
    session.certificate_printed(result.outcome);
    Tell_outcome(result, window(), scale());
}

Print_result Certificate_screen::print_form(const QDateTime& when)
{
    auto* name = form_->findChild<QLineEdit*>(Name(Control::User_name_edit_box));
    // Unframed, the name reads as printed on the certificate; a long name
    // gets a smaller letter so that all of it is on the paper.
    Set_colours(name, Qt::black, QColor());
    const QFont normal = name->font();
    QFont fitted = normal;
    // Letter sizes are points here: the screen's fonts are scaled in points.
    const double smallest = fitted.pointSizeF() * 7 / 13;
    while (fitted.pointSizeF() > smallest
        && QFontMetrics(fitted).horizontalAdvance(name->text())
            > name->width() - 2 * name->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, name) - 4 * scale())
        fitted.setPointSizeF(fitted.pointSizeF() - fitted.pointSizeF() / 13);
    name->setFont(fitted);
    // With the cursor at the start, the box scrolls so the name's beginning is what gets drawn.
    name->setCursorPosition(0);
    // Read-only, the box draws no text cursor onto the paper.
    name->setReadOnly(true);
    const Print_result result = Print_certificate(*form_, when);
    // Read-only and the font are put back once Print_certificate has returned, whatever its
    // outcome.
    name->setReadOnly(false);
    name->setFont(normal);
    return result;
}

Print_result Certificate_screen::print_copy(const Certificate_copy& copy)
{
    // Both QLabel and QLineEdit have a "text" property, so one setter serves the labels and the
    // name box.
    const auto set = [this](Control c, const std::string& text) {
        form_->findChild<QWidget*>(Name(c))->setProperty("text", QString::fromStdString(text));
    };
    const Session::Completion_stamp stamp = Completion_stamp_of(copy.completed);
    // When there is no exercise line, that label keeps whatever text it already had.
    if (const auto line = Exercise_line(copy.supply_type.toStdString(), copy.using_voltmeter))
        set(Control::Label_Instrument_and_PS_Type, *line);
    set(Control::Label_Score_for_exercise, Score_line(copy.score));
    set(Control::Label_time_on_task, Time_on_task_line(copy.seconds_on_task));
    set(Control::Label_Date, Completed_on_line(stamp.date_text));
    set(Control::Label_Time_of_day_completed, Completed_at_line(stamp.time_text));
    set(Control::Label_record_code, Record_code_line(copy.record_code.toStdString()));
    set(Control::User_name_edit_box, Awarded_to_prefix() + copy.student_name.toStdString());
    // The prompt and both buttons are hidden so they do not appear on the paper.
    for (Control c : { Control::Memo_Please_type_your_name, Control::OK_to_print_certificate,
             Control::Quit_without_printing })
        form_->findChild<QWidget*>(Name(c))->hide();
    auto* name = form_->findChild<QLineEdit*>(Name(Control::User_name_edit_box));
    name->setFrame(false);
    // Passing the completion time means a certificate saved as a PDF is named by when the attempt
    // was completed, not by when it is printed again.
    return print_form(copy.completed);
}

void Certificate_screen::Tell_outcome(const Print_result& result, QWidget* over, double scale)
{
    // An empty message means the job was printed, and there is nothing to tell.
    if (result.message.isEmpty())
        return;
    // A warning when the certificate went nowhere; information when it was saved as a file.
    auto* box = new QMessageBox(result.outcome == Print_outcome::Failed ? QMessageBox::Warning : QMessageBox::Information,
        QCoreApplication::translate("Velmora", "Certificate Printing"), result.message, QMessageBox::Ok, over);
    // The object name tells the saved and not-saved messages apart.
    box->setObjectName(result.outcome == Print_outcome::Failed ? QStringLiteral("Certificate_not_saved_message")
                                                               : QStringLiteral("Certificate_saved_message"));
    box->setFont(Scaled_font(Ui_font(11), scale));
    // The box is made with new and open() returns at once, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // In front of the window, with the keyboard, until the student has read it.
    box->open();
}

} // namespace velmora::ui
