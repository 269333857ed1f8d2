// Renders the screens in chosen states to PNG files, for looking at them and
// for the README. Usage: velmora_screenshots OUTPUT_DIR [WIDTHxHEIGHT ...]
#include "exercise/menu_logic.h"
#include "exercise/random_source.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>

using namespace velmora;

namespace {
void Save(QWidget& w, const QString& dir, const QString& name)
{
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

const Trainer::Exercise_button& Button(const char* name)
{
    for (const auto& b : Exercise_buttons())
        if (b.button == name)
            return b;
    return Exercise_buttons()[0];
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    QList<QSize> sizes;
    for (int i = 2; i < argc; ++i) {
        const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[i]));
        if (m.hasMatch())
            sizes.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    if (sizes.isEmpty())
        sizes = {QSize(640, 480), QSize(1920, 1080)};

    for (const QSize size : sizes) {
        Seeded_random random(20261212);
        ui::Application velmora_app(random, size);
        velmora_app.start();
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        Trainer& t = velmora_app.trainer();
        Save(velmora_app.splash(), dir, QStringLiteral("splash") + tag);
        t.Agree_ButtonClick();
        for (int i = 0; i < 3; ++i)
            t.Menu_Timer1Timer();
        Save(velmora_app.menu(), dir, QStringLiteral("menu") + tag);
        t.Show_info_panel(false);
        Save(velmora_app.menu(), dir, QStringLiteral("menu_instructions") + tag);
        t.BitBtn2Click();

        const struct {
            const char* button;
            const char* name;
            int probe;
        } exercises[] = {{"Bridge_Trouble_with_Voltmeter", "bridge_voltmeter", 18},
                         {"Fullwave_Trouble_with_Voltmeter", "fullwave_voltmeter", 15},
                         {"Halfwave_Trouble_with_Voltmeter", "halfwave_voltmeter", 20},
                         {"Bridge_Practice_with_Scope", "bridge_scope", 9},
                         {"Fullwave_Practice_with_Scope", "fullwave_scope", 18},
                         {"Halfwave_Practice_with_Scope", "halfwave_scope", 15}};
        for (const auto& e : exercises) {
            t.Start_exercise(Button(e.button));
            t.Test_pointClick(e.probe);
            Save(velmora_app.workbench(), dir, QString::fromLatin1(e.name) + tag);
        }
        t.Start_exercise(Button("Bridge_Trouble_with_Voltmeter"));
        t.Part_DblClick(Control::body_of_diode_2);
        t.ohmmeter_on_buttonClick();
        Save(velmora_app.workbench(), dir, QStringLiteral("ohmmeter") + tag);
        t.ohmmeter_off_buttonClick();
        velmora_app.panel().turn_notebook_to("Schematic Diagram");
        Save(velmora_app.workbench(), dir, QStringLiteral("schematic") + tag);
        t.Grade_selection();
        t.Grade_selection();
        t.Grade_selection();
        Save(velmora_app.workbench(), dir, QStringLiteral("graded") + tag);

        t.Current_problem = 10;
        t.Prepare_For_Grade_Form();
        t.Next_power_supply();
        QApplication::processEvents();
        Save(velmora_app.certificate(), dir, QStringLiteral("certificate") + tag);
        velmora_app.certificate().hide();
    }
    return 0;
}
